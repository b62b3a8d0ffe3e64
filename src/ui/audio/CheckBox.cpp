/*
 * Makes a group of boxes exclusive: pressing one turns the group off and then that one on.
 */
#include "ui/audio/CheckBox.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "ui/audio/CheckBoxButton.h"

void CheckBox::Awake()
{
    for (CheckBoxButton* box : boxButtons) {
        if (!box || !box->button) {
            Log::Write("CheckBox: " + gameObject->name + " has a box without a button");
            continue;
        }
        // The box is captured by value, since the loop variable is gone when the press comes.
        boxListeners.push_back(box->button->onClick.AddListener([this, box] {
            OffAll();
            box->On();
        }));
    }
}

void CheckBox::OffAll()
{
    for (CheckBoxButton* box : boxButtons) {
        if (box)
            box->Off();
    }
}
