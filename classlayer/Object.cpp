/*
 * Defines the root class's virtual destructor, which adds no cleanup itself.
 */
#include "classlayer/Object.h"

CObject::~CObject() = default;
