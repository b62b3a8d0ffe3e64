/*
 * Takes the button from its own object at start and, on a click, removes the regular file at the
 * stored path.
 */
#include "debug/DelteSaveFileButton.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

#include <filesystem>

void DelteSaveFileButton::Start()
{
    path = Application::PersistentDataPath() + "/save";
    button = gameObject->GetComponent<Button>();
    if (!button) {
        Log::Write("DelteSaveFileButton: no button on " + gameObject->name);
        return;
    }
    clickListener = button->onClick.AddListener([this] { DeleteSaveFile(); });
}

void DelteSaveFileButton::DeleteSaveFile()
{
    // The error_code overloads report a failure through this variable instead of throwing; a
    // missing file or a directory just ends the call.
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure))
        return;
    if (!std::filesystem::remove(path, failure))
        Log::Write("DelteSaveFileButton: " + path + " could not be deleted: " + failure.message());
}
