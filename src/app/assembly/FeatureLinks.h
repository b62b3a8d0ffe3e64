#pragma once

class GameObject;

// Where a lower feature calls a higher one (cleaning and repair ask the
// tutorial whether a step is due, repair places its furniture through edit
// mode's builder, placed furniture enters edit mode), the lower one declares
// a small interface and this connects the higher part to every piece under
// the root that calls it. The house's pieces also get edit mode's tile
// queries, which they can no longer reach through edit mode. Call inside the
// scene's assembly, after every feature is built, so that the pieces have
// their links at creation.
void LinkFeatures(GameObject& root);
