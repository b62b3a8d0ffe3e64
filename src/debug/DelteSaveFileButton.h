#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;

// Deletes the save file. The running game is not reset: the next pause or
// quit writes the whole state again.
class DelteSaveFileButton : public Component {
public:
    // The save file in the data folder, set at start.
    std::string path;
    // Taken from its own object at start.
    Button* button = nullptr;

    void Start() override;
    void DeleteSaveFile();

private:
    Subscription clickListener;
};
