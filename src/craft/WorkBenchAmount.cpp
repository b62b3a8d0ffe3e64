/*
 * Steps a counter with the plus and minus buttons and rewrites the text after each click. Text and
 * buttons may be null and are then skipped.
 */
#include "craft/WorkBenchAmount.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void WorkBenchAmount::Awake()
{
    makeAmount = 1;
    UpdateText();
    if (plusButton)
        plusListener = plusButton->onClick.AddListener([this] { plusAmount(); });
    if (minusButton)
        minusListener = minusButton->onClick.AddListener([this] { minusAmount(); });
}

void WorkBenchAmount::Initialize()
{
    makeAmount = 1;
    UpdateText();
}

void WorkBenchAmount::plusAmount()
{
    ++makeAmount;
    UpdateText();
}

void WorkBenchAmount::minusAmount()
{
    // Holds the lower bound: 2 becomes 1, and 1 stays 1.
    if (makeAmount > 1)
        --makeAmount;
    UpdateText();
}

void WorkBenchAmount::UpdateText()
{
    if (amountTEXT)
        amountTEXT->text = std::to_string(makeAmount);
}
