/*
 * Runs a ParticleSimulation as a scene node and turns its particles into textured quads. onEnter
 * schedules update, which passes the emitter's origin to the simulation and then steps it; draw
 * rebuilds the quads from the live particles through appendQuads and hands them to the renderer.
 * Nothing drawn is kept between frames except the scratch vector's storage. The texture is found
 * lazily by getTexture and retained until it is replaced or the node is destroyed.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace roost {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180;
constexpr int kDotSide = 8;

// A white disc filling the square, with a soft one-pixel rim.
Texture2D* dotTexture() {
  TextureCache& cache = TextureCache::current();
  // Systems without a picture share one dot through the cache; the pixels are computed only when
  // the key is not there.
  if (Texture2D* dot = cache.textureForKey(ParticleSystem::kDotTextureKey)) return dot;
  // All four channels start at 255, so the loop only has to write alpha, the fourth byte of each
  // pixel.
  std::vector<uint8_t> pixels(kDotSide * kDotSide * 4, 255);
  const float centre = kDotSide / 2.0f;
  for (int y = 0; y < kDotSide; ++y) {
    for (int x = 0; x < kDotSide; ++x) {
      // Distances are taken from pixel centres to the middle at (4, 4). The corner pixel lies 4.95
      // away, giving -0.45, clamped to 0; pixel (0, 1) lies 4.30 away and gets about 0.2; the
      // inner ones reach 1.
      const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
      const float coverage = std::clamp(centre - distance + 0.5f, 0.0f, 1.0f);
      pixels[static_cast<size_t>(y * kDotSide + x) * 4 + 3] = colorByte(coverage * 255);
    }
  }
  return cache.addTexture(ParticleSystem::kDotTextureKey,
                          Texture2D::createWithPixels(pixels.data(), kDotSide, kDotSide));
}

unsigned char channelByte(float fraction) {
  return colorByte(fraction * 255);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& emitterFile) {
  return finishCreate(new ParticleSystem(emitterFile, EmitterConfig::fromFile(emitterFile)), true);
}

ParticleSystem* ParticleSystem::create(const EmitterConfig& config) {
  return finishCreate(new ParticleSystem(std::string(), config), true);
}

// The blend mode is read from the simulation's copy because config has been moved from by then.
// This relies on simulation_ being declared before blendMode_.
ParticleSystem::ParticleSystem(std::string emitterFile, EmitterConfig config)
    : emitterFile_(std::move(emitterFile)),
      simulation_(std::move(config)),
      blendMode_(simulation_.getConfig().additive ? BlendMode::Additive : BlendMode::Normal) {}

ParticleSystem::~ParticleSystem() {
  if (texture_) texture_->release();
}

Texture2D* ParticleSystem::getTexture() {
  // A fallback dot is stored like any other texture, so a picture that cannot be loaded is tried
  // and warned about once, until setTexture(nullptr) clears the choice.
  if (texture_) return texture_;
  const EmitterConfig& config = simulation_.getConfig();
  Texture2D* texture = nullptr;
  if (!config.texturePath.empty()) {
    texture = TextureCache::current().addImage(config.texturePath);
    if (!texture) {
      logWarning("ParticleSystem: no picture %s, drawing dots", config.texturePath.c_str());
    }
  }
  assignRetained(texture_, texture ? texture : dotTexture());
  return texture_;
}

void ParticleSystem::setTexture(Texture2D* texture) {
  assignRetained(texture_, texture);
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Scheduled here rather than once at creation: a clean-up on removal drops
  // the update, and a system added again must run again.
  scheduleUpdate();
}

void ParticleSystem::update(float dt) {
  // Free particles remember where in the world the emitter stood; grouped ones
  // are measured from the node itself.
  simulation_.setOrigin(positionType_ == ParticlePositionType::Free ? convertToWorldSpace(Vec2())
                                                                    : Vec2());
  // The origin has to be set before this call, since particles born during the step are stamped
  // with it.
  simulation_.update(dt);
}

Vec2 ParticleSystem::particlePosition(const Particle& particle) const {
  if (positionType_ == ParticlePositionType::Grouped) return particle.position;
  // The birth place is mapped into node space and the offset added there. For an unrotated,
  // unscaled node that moved from (100, 0) to (130, 0), the origin becomes (-30, 0); an offset of
  // (5, 0) gives (-25, 0), which is still 105 in the world.
  return convertToNodeSpace(particle.origin) + particle.position;
}

void ParticleSystem::appendQuads(const AffineTransform& toTarget,
                                 std::vector<TexturedQuad>* quads) const {
  const std::vector<Particle>& particles = simulation_.getParticles();
  if (particles.empty()) return;
  // Free particles: one walk up the tree for all of them, not one each.
  const bool free = positionType_ == ParticlePositionType::Free;
  const AffineTransform worldToNode = free ? worldToNodeTransform() : AffineTransform::identity();
  // Quads already in the vector stay, so several systems can append to the same one.
  quads->reserve(quads->size() + particles.size());
  for (const Particle& particle : particles) {
    // The same placement as particlePosition, written out to reuse the one transform; the two must
    // change together.
    const Vec2 centre =
        free ? worldToNode.apply(particle.origin) + particle.position : particle.position;
    const float half = particle.size / 2;
    // Clockwise by the particle's rotation.
    const float radians = particle.rotation * kRadiansPerDegree;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // At 90 degrees (x, y) becomes (y, -x), so the top left corner (-h, h) lands at (h, h), the
    // top right: a clockwise turn with y pointing up. Rotation happens around the centre, before
    // toTarget is applied.
    auto corner = [&](float x, float y) {
      return toTarget.apply(centre + Vec2(x * cosine + y * sine, -x * sine + y * cosine));
    };
    const Color4B color{channelByte(particle.color.r), channelByte(particle.color.g),
                        channelByte(particle.color.b), channelByte(particle.color.a)};
    TexturedQuad quad;
    // The second texture coordinate runs downwards, 0 at the top edge and 1 at the bottom, so the
    // picture's first row is drawn at the top.
    quad.bottomLeft = {corner(-half, -half), color, {0, 1}};
    quad.bottomRight = {corner(half, -half), color, {1, 1}};
    quad.topLeft = {corner(-half, half), color, {0, 0}};
    quad.topRight = {corner(half, half), color, {1, 0}};
    quads->push_back(quad);
  }
}

void ParticleSystem::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Renderer::current();
  // Returning before getTexture keeps a system without live particles from loading its picture.
  if (!renderer || simulation_.getParticleCount() == 0) return;
  quads_.clear();
  // The quads stay in node space because the renderer is given nodeToWorld as well; mapping them
  // here would apply it twice.
  appendQuads(AffineTransform::identity(), &quads_);
  renderer->drawTexturedQuads(getTexture(), quads_.data(), quads_.size(), nodeToWorld, blendMode_);
}

}  // namespace roost
