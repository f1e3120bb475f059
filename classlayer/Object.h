// CObject: the root of the class layer's non-window objects. It only gives
// them a virtual destructor, so that an owner can delete them through it.
#pragma once
#include "classlayer/ClassLayer.h"

class QICLASS_API CObject {
public:
    virtual ~CObject();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
