#pragma once

// An object standing on the house grid that orders its own drawing by its
// height, so that whoever moves it (edit mode, the spawner) can re-sort it
// without knowing what it is: furniture, the cat or the girl.
class ISortable {
public:
    virtual ~ISortable() = default;
    virtual void SetSort() = 0;
};
