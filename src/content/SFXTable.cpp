/*
 * Finds a sound by its key; the pointer returned refers into Table, so adding entries can
 * invalidate it.
 */
#include "content/SFXTable.h"

#include "content/FirstMatch.h"

const SFXSO* SFXTable::Get(AudioClipEnum key) const
{
    return FirstMatch(Table, [key](const SFXSO& entry) { return entry.audioClipEnum == key; });
}
