#pragma once

class ObjectPool;

// A pooled object's component: it keeps the pool it came from and gives its
// object back through it.
class Poolable {
public:
    virtual ~Poolable() = default;

    ObjectPool* Pool = nullptr;

    virtual void ReleaseObject() = 0;
};
