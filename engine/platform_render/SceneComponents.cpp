/*
 * Ties the drawable components and lights to the engine's SceneRegistry: each adds itself when
 * enabled and removes itself when disabled. The calls must stay paired, since a component is
 * registered by reference and a missing removal would leave it listed while disabled.
 */
#include "platform/Engine.h"
#include "platform_render/Light.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/SpriteRenderer.h"
#include "platform_render/WorldText.h"

namespace Torvane::Platform::Render {

void MeshRenderer::OnEnable() { Host().System<SceneRegistry>().Add(*this); }
void MeshRenderer::OnDisable() { Host().System<SceneRegistry>().Remove(*this); }
void Light::OnEnable() { Host().System<SceneRegistry>().Add(*this); }
void Light::OnDisable() { Host().System<SceneRegistry>().Remove(*this); }
void SpriteRenderer::OnEnable() { Host().System<SceneRegistry>().Add(*this); }
void SpriteRenderer::OnDisable() { Host().System<SceneRegistry>().Remove(*this); }
void WorldText::OnEnable() { Host().System<SceneRegistry>().Add(*this); }
void WorldText::OnDisable() { Host().System<SceneRegistry>().Remove(*this); }

}  // namespace Torvane::Platform::Render
