#pragma once

class GameObject;
class WorldEffect;

// The world effects with their five pools: a dust puff for each cleaned
// piece, a broom and a hammer that work over the girl's spot, the repaired
// furniture popping into view, and a sparkle.
WorldEffect* BuildWorldEffects(GameObject& parent);
