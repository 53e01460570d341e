// The renderer's names for the placement types, which live in engine/src/transform/.
#pragma once

#include "engine/src/transform/transform.hpp"

namespace dunavrel_engine::render {

using transform::GlobalTransform;
using transform::InheritedVisibility;
using transform::propagate_transforms;
using transform::Transform;
using transform::TransformSystems;
using transform::Visibility;

}  // namespace dunavrel_engine::render
