/*
 * Awake ties each button to a virtual handler, which moves the selection mark between the two
 * sides.
 */
#include "ui/audio/SettingOnOff.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"

void SettingOnOff::Awake()
{
    // The lambda makes a virtual call, so a subclass's override runs and must call the base for
    // the marks to move.
    onListener = On->onClick.AddListener([this] { OnClick(); });
    offListener = Off->onClick.AddListener([this] { OffClick(); });
}

void SettingOnOff::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("SettingOnOff.On", On);
    check.Require("SettingOnOff.Off", Off);
    check.Require("SettingOnOff.OnCheck", OnCheck);
    check.Require("SettingOnOff.OffCheck", OffCheck);
}

void SettingOnOff::OnClick()
{
    OnCheck->SetActive(true);
    OffCheck->SetActive(false);
}

void SettingOnOff::OffClick()
{
    OffCheck->SetActive(true);
    OnCheck->SetActive(false);
}
