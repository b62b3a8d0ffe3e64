#include "ui/audio/SettingOnOff.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

void SettingOnOff::Awake()
{
    if (!On || !Off) {
        Log::Write("SettingOnOff: " + gameObject->name + " lacks a button");
        return;
    }
    onListener = On->onClick.AddListener([this] { OnClick(); });
    offListener = Off->onClick.AddListener([this] { OffClick(); });
}

void SettingOnOff::OnClick()
{
    if (OnCheck)
        OnCheck->SetActive(true);
    if (OffCheck)
        OffCheck->SetActive(false);
}

void SettingOnOff::OffClick()
{
    if (OffCheck)
        OffCheck->SetActive(true);
    if (OnCheck)
        OnCheck->SetActive(false);
}
