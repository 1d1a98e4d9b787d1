/*
 * Checks two caches that work together. The batch node cache holds sprite and particle batch nodes
 * in one dictionary, under the file name as the caller wrote it; a flag says whether to make a
 * node or merely look one up. The particle system cache keeps a pool of systems for each emitter
 * file, hands out finished ones again and puts new ones into the batch node of their file, if
 * there is one. The sheet tests write small property lists of their own and have them found ahead
 * of the game's.
 */
#include <gtest/gtest.h>

#include <string>

#include "BatchNodeCache.h"
#include "BoardTestSupport.h"
#include "ObjectArray.h"
#include "ParticleSystemCache.h"
#include "engine/base/Dictionary.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace board_test {
namespace {

using roost::FileSystem;

// Textures report the full path they were loaded from, so expected names are resolved in the same
// way before they are compared.
std::string fullPath(const std::string& file) {
  return FileSystem::current()->fullPathForFilename(file);
}

// The smallest sheet the tests need: one frame of 4 by 4 at the origin. The metadata is inserted
// behind the frames as it stands, so an empty string gives a sheet that has none.
std::string sheetXml(const std::string& frame, const std::string& metadata) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>frames</key><dict><key>" +
         frame + "</key><dict><key>rect</key><string>{{0,0},{4,4}}</string></dict></dict>" +
         metadata + "</dict></plist>\n";
}

// Meant as the second argument of sheetXml. An empty texture name still writes the key, which is a
// different case from leaving the metadata out.
std::string metadataNaming(const std::string& texture) {
  return "<key>metadata</key><dict><key>textureFileName</key><string>" + texture +
         "</string></dict>";
}

// Sheets of the test's own in its directory, searched before the game's resources.
class BatchNodeCacheTest : public ResourceTest {
 protected:
  BatchNodeCacheTest() { FileSystem::current()->addSearchPath(dir.path(), true); }
  // The search paths belong to the whole process, so the full list is set back; otherwise later
  // tests would still look in this test's directory.
  ~BatchNodeCacheTest() override { FileSystem::current()->setSearchPaths({PERCH_RESOURCE_DIR}); }
  // A picture for a test sheet: any PNG will do.
  void writePicture(const std::string& name) {
    auto bytes = FileSystem::current()->getFileData("Emitters/feather.png");
    // A failed assertion leaves just this helper, not the test that called it, so the test then
    // goes on without the picture.
    ASSERT_TRUE(bytes.has_value());
    dir.write(name, std::string(bytes->begin(), bytes->end()));
  }

  BatchNodeCache* cache = BatchNodeCache::sharedInstance();
};

TEST_F(BatchNodeCacheTest, NothingIsThereBeforeItIsMade) {
  // A lookup without the flag must not leave an entry behind, which the count of 0 confirms.
  EXPECT_EQ(cache->spriteBatchNode(kSheet, false), nullptr);
  EXPECT_EQ(cache->particleBatchNode(kVanishEmitter, false), nullptr);
  EXPECT_EQ(cache->getCache()->count(), 0u);
}

TEST_F(BatchNodeCacheTest, ASheetsBatchNodeIsMadeOnItsTextureAndKeptUnderTheGivenName) {
  roost::SpriteBatchNode* batch = cache->spriteBatchNode(kSheet, true);
  ASSERT_NE(batch, nullptr);
  EXPECT_TRUE(reports.logged("add spriteBatchNode: Sheets/game-scene.plist"));
  EXPECT_EQ(batch->getTexture()->getPath(), fullPath("Sheets/game-scene.png"));
  EXPECT_EQ(batch->getCapacity(), 29u);
  EXPECT_TRUE(roost::SpriteFrameCache::current().hasSpriteFrame("board.png"));
  EXPECT_EQ(cache->spriteBatchNode(kSheet, false), batch);
  EXPECT_EQ(cache->spriteBatchNode(fullPath(kSheet), false), nullptr)
      << "the name as written is the key, not the file it names";

  // Keeps the node alive past its replacement, so that its retain count can still be read.
  batch->retain();
  // Asking with the flag set makes a new node even for a known name and replaces the old one. A
  // caller that still needs the old node has to retain it, or look up without the flag instead.
  roost::SpriteBatchNode* again = cache->spriteBatchNode(kSheet, true);
  EXPECT_NE(again, batch);
  EXPECT_EQ(cache->spriteBatchNode(kSheet, false), again);
  // Gives up the references still waiting in the pool. What remains is the one taken by this test,
  // hence the count of 1.
  drainPool();
  EXPECT_EQ(batch->retainCount(), 1u) << "the cache let go of the node it replaced";
  batch->release();
}

TEST_F(BatchNodeCacheTest, AnEmittersBatchNodeSharesTheDictionary) {
  roost::ParticleBatchNode* particles = cache->particleBatchNode(kVanishEmitter, true);
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(reports.logged("add particleBatchNode: Emitters/vanish.plist"));
  EXPECT_EQ(particles->getCapacity(), 500u);
  ASSERT_NE(particles->getTexture(), nullptr);
  EXPECT_EQ(particles->getTexture()->getPath(),
            roost::EmitterConfig::fromFile(kVanishEmitter).texturePath);
  EXPECT_EQ(cache->particleBatchNode(kVanishEmitter, false), particles);
  EXPECT_EQ(particles->getChildrenCount(), 0u) << "the system made for the texture is not kept";

  // Both kinds of node lie in the one dictionary, so a name can lead to a node of the other kind.
  // The lookup then answers null instead of returning a node of the wrong type.
  cache->spriteBatchNode(kSheet, true);
  EXPECT_EQ(cache->getCache()->count(), 2u);
  EXPECT_EQ(cache->spriteBatchNode(kVanishEmitter, false), nullptr) << "not a sprite batch";
  EXPECT_EQ(cache->particleBatchNode(kSheet, false), nullptr) << "not a particle batch";
}

TEST_F(BatchNodeCacheTest, FindsASheetsTextureAsTheSpriteFrameCacheDoes) {
  struct Case {
    const char* name;
    std::string sheet;
    std::string content;
    std::string texture;
    bool notesTheGuess;
  };
  // Only the last extension is exchanged: plain.sheet.plist leads to plain.sheet.png. No picture
  // is written for these sheets, so the path is worked out without checking that the file exists.
  const Case cases[] = {
      {"named in the metadata, beside the sheet", "Sheets/named.plist",
       sheetXml("named-frame.png", metadataNaming("art/picture.png")),
       dir.file("Sheets/art/picture.png"), false},
      {"no metadata: the sheet's name with .png", "Sheets/plain.sheet.plist",
       sheetXml("plain-frame.png", ""), dir.file("Sheets/plain.sheet.png"), true},
      {"an empty name counts as none", "Sheets/blank.plist",
       sheetXml("blank-frame.png", metadataNaming("")), dir.file("Sheets/blank.png"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write(c.sheet, c.content);
    // Cleared for each case, so that the number of log lines belongs to this lookup alone. A
    // guessed name logs one line, a name from the metadata none.
    reports.clear();
    EXPECT_EQ(BatchNodeCache::texturePathFromFile(c.sheet), c.texture);
    EXPECT_EQ(reports.logLines().size(), c.notesTheGuess ? 1u : 0u);
  }
  EXPECT_EQ(BatchNodeCache::texturePathFromFile(kSheet), fullPath("Sheets/game-scene.png"));
}

TEST_F(BatchNodeCacheTest, ASheetWithoutMetadataIsDrawnFromThePictureOfItsName) {
  const std::string sheet = "Sheets/plain.plist";
  dir.write(sheet, sheetXml("plain-test-frame.png", ""));
  // Here the guessed picture does exist, unlike in the test above, so the batch node can be made.
  writePicture("Sheets/plain.png");
  roost::SpriteBatchNode* batch = cache->spriteBatchNode(sheet, true);
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->getTexture()->getPath(), dir.file("Sheets/plain.png"));
  EXPECT_TRUE(roost::SpriteFrameCache::current().hasSpriteFrame("plain-test-frame.png"));

  // What the process-wide frame and texture caches took in goes again.
  emptyCaches();
  drainPool();
  // Frames and texture are removed by full path, whereas the batch node cache was asked for the
  // name as written.
  roost::SpriteFrameCache::current().removeSpriteFramesFromFile(dir.file(sheet));
  roost::TextureCache::current().removeTextureForKey(dir.file("Sheets/plain.png"));
}

TEST_F(BatchNodeCacheTest, ASheetThatCannotBeLoadedMakesNothing) {
  roost::SpriteBatchNode* batch = cache->spriteBatchNode(kSheet, true);
  EXPECT_EQ(cache->spriteBatchNode("Sheets/missing.plist", true), nullptr);
  // Looks the name up again to show that the failed attempt stored nothing.
  EXPECT_EQ(cache->spriteBatchNode("Sheets/missing.plist", false), nullptr);
  // The sheet itself can be read, but the picture guessed from its name is not there. That must
  // fail like a missing sheet and leave the node made earlier in place.
  dir.write("Sheets/no-picture.plist", sheetXml("no-picture-frame.png", ""));
  EXPECT_EQ(cache->spriteBatchNode("Sheets/no-picture.plist", true), nullptr);
  EXPECT_TRUE(reports.logged("BatchNodeCache: cannot load the sheet Sheets/no-picture.plist"));
  EXPECT_EQ(cache->getCache()->count(), 1u);
  EXPECT_EQ(cache->spriteBatchNode(kSheet, false), batch);
  EXPECT_EQ(BatchNodeCache::texturePathFromFile("Sheets/missing.plist"), "");
}

class ParticleSystemCacheTest : public BoardTest {
 protected:
  // Null as long as no system has been asked for under this file name, and again after the cache
  // is cleared.
  ObjectArray* pool(const std::string& file) {
    return roost::objectForKey<ObjectArray>(systems->getCache(), file);
  }
  ParticleSystemCache* systems = ParticleSystemCache::sharedInstance();
};

TEST_F(ParticleSystemCacheTest, BurstsAliveTogetherUseTheirOwnSystemsAndFinishedOnesAreReused) {
  roost::ParticleSystem* first = systems->particleSystem(kVanishEmitter);
  roost::ParticleSystem* second = systems->particleSystem(kVanishEmitter);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->getParent(), vanishBatch);
  EXPECT_EQ(second->getParent(), vanishBatch);
  EXPECT_TRUE(vanishBatch->sharesDrawing(first)) << "drawn in the batch's one call";
  EXPECT_TRUE(first->isActive());
  EXPECT_EQ(first->getEmitterFile(), kVanishEmitter);

  // A system is free again only when its emission has ended and its last particle is gone. After
  // 0.2 seconds the first condition holds but not the second, so the next request makes a third
  // system.
  advance(0.2f);
  EXPECT_FALSE(first->isActive()) << "emission has ended";
  EXPECT_GT(first->getParticleCount(), 0u) << "but the feathers still fall";
  roost::ParticleSystem* third = systems->particleSystem(kVanishEmitter);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);

  advance(2);
  // By now all three are idle, and the pool is searched from its start. The first one is restarted
  // by this request and so is busy again, which is why the following request gets the second.
  EXPECT_EQ(systems->particleSystem(kVanishEmitter), first);
  EXPECT_TRUE(first->isActive()) << "restarted";
  EXPECT_EQ(first->getSimulation().getElapsed(), 0);
  EXPECT_EQ(systems->particleSystem(kVanishEmitter), second);
  EXPECT_EQ(pool(kVanishEmitter)->count(), 3u) << "the most bursts alive at once";
  EXPECT_EQ(vanishBatch->getChildrenCount(), 3u);
}

TEST_F(ParticleSystemCacheTest, AfterClearingANewSystemIsMadeEvenWhenOldOnesAreIdle) {
  roost::ParticleSystem* old = systems->particleSystem(kVanishEmitter);
  advance(2);
  ASSERT_FALSE(old->isActive());
  // Clearing forgets the pools but doesn't take the systems out of their batch node. The node
  // keeps the old system alive, so the new one cannot turn up at the same address and the pointers
  // can be compared.
  systems->clear();
  EXPECT_EQ(pool(kVanishEmitter), nullptr);
  roost::ParticleSystem* fresh = systems->particleSystem(kVanishEmitter);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(pool(kVanishEmitter)->count(), 1u);
  EXPECT_EQ(vanishBatch->getChildrenCount(), 2u) << "the old one stays in its batch node";
}

TEST_F(ParticleSystemCacheTest, EachFileHasItsOwnPoolAndAMissingBatchNodeIsLogged) {
  // No batch node was made for this emitter. The caller still gets a system, and it is pooled as
  // usual, but it has no parent and so is not drawn.
  roost::ParticleSystem* wind = systems->particleSystem(kWindEmitter);
  ASSERT_NE(wind, nullptr);
  EXPECT_EQ(wind->getParent(), nullptr);
  EXPECT_TRUE(reports.logged(
      "ParticleSystemCache: no particle batch node for Emitters/dance-in-the-wind.plist; the "
      "burst is not shown"));
  systems->particleSystem(kVanishEmitter);
  EXPECT_EQ(pool(kWindEmitter)->count(), 1u);
  EXPECT_EQ(pool(kVanishEmitter)->count(), 1u);
}

}  // namespace
}  // namespace board_test
