#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Text;
class Button;

// An amount chooser that never goes below one. Nothing reads the amount:
// every craft makes exactly one batch.
class WorkBenchAmount : public Component {
public:
    Text* amountTEXT = nullptr;
    Button* plusButton = nullptr;
    Button* minusButton = nullptr;
    int makeAmount = 1;

    void Awake() override;
    void Initialize();
    void plusAmount();
    void minusAmount();
    void UpdateText();

private:
    Subscription plusListener;
    Subscription minusListener;
};
