#pragma once

#include <cstdint>

class GameObject;
struct ItemSO;

// The cat and the girl are picked up in edit mode as placed figures: the
// preview takes them over under their decoration id (-1 the cat, -2 the
// girl), and their own object stays active but leaves the editing camera's
// view while the preview stands in for it.
namespace EditModeFigure {

inline constexpr int32_t CatId = -1;
inline constexpr int32_t GirlId = -2;

bool EditModeIsOn();
// False, with one log line, when edit mode has no preview to take the figure.
bool Pick(GameObject& figure, const ItemSO* itemSO, int32_t id);

} // namespace EditModeFigure
