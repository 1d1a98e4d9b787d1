/*
 * Checks the particle node, which drives a simulation from the frame clock while it belongs to a
 * running tree. The tests add a system to a running root, step whole frames of 1/60 s, and read
 * counts and positions back through the node. Leaving the tree pauses the simulation without
 * losing its particles, and coming back resumes it. The node also converts particle positions into
 * its own space, depending on whether particles stay behind or follow it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "support/RunningRootTest.h"
#include "support/TempDir.h"

namespace roost {
namespace {

class ParticleSystemTest : public testing::RunningRootTest {
 protected:
  // Ten particles a second for ever, each living a second, flying right.
  static ParticleSystem* steadyStream() {
    EmitterConfig config;
    config.emissionRate = 10;
    config.life = 1;
    config.angle = 0;
    ParticleSystem* system = ParticleSystem::create(config);
    // A constant draw of 0.5 cancels the variances, so counts and positions can be predicted
    // exactly.
    system->setRandomSource([] { return 0.5f; });
    return system;
  }
};

TEST_F(ParticleSystemTest, RunsOnlyWhileItIsRunning) {
  ParticleSystem* system = steadyStream();
  frames.step(30);
  EXPECT_EQ(system->getParticleCount(), 0u) << "not in a running tree yet";
  root->addChild(system);
  frames.step(30);
  // Thirty frames are 0.5 s, which at 10 a second is five particles. The 30 frames before joining
  // the tree must not count.
  EXPECT_EQ(system->getParticleCount(), 5u);
  root->onExit();
  frames.step(30);
  EXPECT_EQ(system->getParticleCount(), 5u) << "stands still while out";
  root->onEnter();
  // Six frames are 0.1 s, enough for one more particle. Had time gone on while the root was out,
  // there would be more than six.
  frames.step(6);
  EXPECT_EQ(system->getParticleCount(), 6u) << "and goes on from where it stood";
}

TEST_F(ParticleSystemTest, RunsAgainWhenAddedAgainAfterRemoval) {
  ParticleSystem* system = steadyStream();
  // Removal drops the parent's reference, so the test holds its own to keep the system alive until
  // it is added again.
  system->retain();
  root->addChild(system);
  frames.step(6);
  system->removeFromParent();  // cleans up its per-frame update
  root->addChild(system);
  frames.step(6);
  // One particle from each run of six frames. A missing update after the second add would leave 1,
  // and an update registered twice would give 3.
  EXPECT_EQ(system->getParticleCount(), 2u);
  system->release();
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAndGroupedOnesFollow) {
  for (ParticlePositionType type : {ParticlePositionType::Free, ParticlePositionType::Grouped}) {
    const bool free = type == ParticlePositionType::Free;
    SCOPED_TRACE(free ? "free" : "grouped");
    ParticleSystem* system = steadyStream();
    system->setPositionType(type);
    system->setPosition(100, 50);
    root->addChild(system);
    frames.step(6);  // one particle, just born
    ASSERT_EQ(system->getParticleCount(), 1u);
    system->setPosition(160, 90);
    const Particle& particle = system->getSimulation().getParticles()[0];
    // The node moved by (60, 40) after the birth. A free particle keeps its place in the world, so
    // seen from the node it shifts by (-60, -40); a grouped one stays at (0, 0).
    const Vec2 inNode = system->particlePosition(particle);
    EXPECT_NEAR(inNode.x, free ? -60 : 0, 1e-3);
    EXPECT_NEAR(inNode.y, free ? -40 : 0, 1e-3);
    frames.step(6);  // 0.1 s at 100 points a second
    // A second particle has been born by now, but it is stored after the first, so index 0 is
    // still the one that flew 10 points.
    const Vec2 later = system->particlePosition(system->getSimulation().getParticles()[0]);
    EXPECT_NEAR(later.x, (free ? -60 : 0) + 10, 1e-3);
    system->removeFromParent();
  }
}

// A pool can reuse a system once it is both inactive and empty. Emission stops after 6 frames with
// 6 particles, and the last of them lives 12 frames more. A reset then restarts emission without
// the system leaving the tree.
TEST_F(ParticleSystemTest, ExposesTheStateThatAPoolOfSystemsNeeds) {
  EmitterConfig config;
  config.emissionRate = 60;
  config.duration = 0.1f;
  config.life = 0.2f;
  ParticleSystem* system = ParticleSystem::create(config);
  root->addChild(system);
  frames.step(6);
  // Inactive alone does not mean finished, as six particles are still in flight.
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 6u);
  frames.step(12);
  EXPECT_EQ(system->getParticleCount(), 0u) << "idle: inactive and empty";
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  frames.step(1);
  EXPECT_EQ(system->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, ReadsItsEmitterFile) {
  testing::TempDir dir;
  const std::string path =
      dir.write("Emitters/dance.plist",
                "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>12</integer>"
                "<key>texture</key><string>leaf.png</string></dict></plist>");
  ParticleSystem* system = ParticleSystem::create(path);
  EXPECT_EQ(system->getEmitterFile(), path);
  EXPECT_EQ(system->getConfig().maxParticles, 12);
  // No rate is given in the file, so it is derived from 12 particles and the default life of 1
  // second.
  EXPECT_FLOAT_EQ(system->getConfig().emissionRate, 12);
  // The node hands on the path that was resolved against the emitter file's directory, not the
  // bare name from the file.
  EXPECT_EQ(system->getConfig().texturePath, dir.file("Emitters/leaf.png"));
  EXPECT_EQ(system->getPositionType(), ParticlePositionType::Free);
}

}  // namespace
}  // namespace roost
