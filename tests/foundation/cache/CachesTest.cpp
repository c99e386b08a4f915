/*
 * Tests the mesh decoder by itself, then the mesh cache against a local server, then the sweep of
 * expired files. The cache tests go through whole launches: start the cache, show a mesh, save,
 * relaunch and start again, where a mesh present right after Load counts as cached. The sweep
 * tests write files and a date index by hand and look at which files are left.
 */
#include "backend/persistence/UserPrefs.h"
#include "engine/core/Loop.h"
#include "foundation/cache/FilePersistentCache.h"
#include "foundation/cache/MeshSerializer.h"
#include "foundation/cache/WebMeshLoader.h"
#include "local_backend/LocalBackend.h"
#include "support/DamagedFields.h"
#include "support/DesktopTest.h"

namespace Korvalen {
namespace {

using Status = CachedMesh::DownloadStatus;

/// One vertex within bounds of 0 to 2, with a normal, and one triangle.
Engine::Bytes MeshFile(uint8_t lastIndex = 0) {
    // The header takes five bytes: one vertex and one triangle as little-endian 16-bit counts,
    // then the format, here 3.
    Engine::Bytes bytes{1, 0, 1, 0, 3};
    // Each axis has its lower and upper bound as little-endian floats, 0 and 2.
    for (int axis = 0; axis < 3; ++axis) bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 0x40});
    // Three 16-bit fractions of the bounds give the position, three bytes the normal, and three
    // 16-bit indices the triangle: 0, 0 and lastIndex. With a single vertex, a lastIndex above 0
    // is out of range.
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0, 0, 0, 0x80, 255, 128, 0, 0, 0, 0, 0, lastIndex, 0});
    return bytes;
}

TEST(MeshSerializerTest, DecodesAMeshAndRefusesBadOnes) {
    const Engine::MeshData mesh = MeshSerializer::ReadMesh(MeshFile());
    // The fraction 65535 gives 2, 0 gives 0, and 32768 gives 2 * 32768 / 65535, about 1.00002. A
    // normal's byte b reads as (b - 128) / 127, so 255, 128 and 0 give 1, 0 and -1.0079.
    EXPECT_LT(glm::distance(mesh.Vertices.at(0), Vector3(2, 0, 1.00002f)), 1e-5f);
    EXPECT_LT(glm::distance(mesh.Normals.at(0), Vector3(1, 0, -1.0079f)), 1e-4f);

    // Four bytes fall short of the header, 0xFA01 claims 64001 vertices, 17 is a refused format,
    // and the fourth file promises a vertex whose data never comes.
    const std::pair<Engine::Bytes, const char*> cases[] = {
        {{1, 0, 0, 0}, "Invalid mesh file!"},
        {{0x01, 0xFA, 0, 0, 1}, "Invalid vertex count in the mesh data!"},
        {{0, 0, 0, 0, 17}, "Invalid vertex format in the mesh data!"},
        {{1, 0, 0, 0, 1}, "The mesh data ends early"},
        {MeshFile(1), "Invalid vertex index in the mesh data!"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { MeshSerializer::ReadMesh(bytes); }, testing::ThrowsMessage<Engine::FormatError>(message));
    }
}

class CachesTest : public DesktopTest {
protected:
    // Has to run again after each relaunch, before anything is loaded. ASSERT_TRUE needs the void
    // return and leaves only this function, not the test.
    static void StartCache() {
        const auto started = WebMeshManager::Init(3);
        ASSERT_TRUE(RunUntil([&] { return started.IsDone(); }));
        Engine::Loop::On(Engine::Phase::LateUpdate).Add(&WebMeshManager::OnLateUpdate);
    }

    void SaveAndRelaunch() {
        Frames(3);
        WebMeshManager::SaveCachedMeshes();
        Frames();
        Relaunch();
    }

    Ref<WebMeshLoader> Loader() {
        return Spawn("{MeshRenderer: , WebMeshLoader: {MeshFilter: .}}")->GetComponent<WebMeshLoader>();
    }
    std::string Serve(const Engine::Bytes& bytes) { return Server.PutFile("mesh", std::string(Engine::AsText(bytes))); }

    /// Whether the mesh was there without a download.
    bool Show(const std::string& url) {
        const auto loader = Loader();
        loader->Load(url);
        // Read before another frame runs, so only a mesh that Load sets at once counts as cached.
        const bool wasCached = loader->MeshFilter->GetMesh();
        EXPECT_TRUE(RunUntil([&] { return loader->MeshFilter->GetMesh(); }));
        return wasCached;
    }

    // Belongs to the fixture, so its files and its list of requests outlast a relaunch within the
    // test.
    Tools::LocalBackend Server{{}};
};

TEST_F(CachesTest, AMeshIsDownloadedOnceAndKeptUntilItExpires) {
    const std::string url = Serve(MeshFile());
    StartCache();
    Loader()->Load(url);
    // The first loader's download is still under way, so the mesh is not there yet; the request
    // count below shows that both loaders shared it.
    EXPECT_FALSE(Show(url));

    SaveAndRelaunch();
    StartCache();
    EXPECT_TRUE(Show(url));
    EXPECT_EQ(Server.Requests().size(), 1);

    SaveAndRelaunch();
    // Moves the clock between launches, so that the next start finds the saved mesh expired and
    // deletes its file.
    Engine::Clock::Shift(TimeSpan::FromDays(7.01));
    StartCache();
    EXPECT_THAT(Engine::Files::List(WebMeshManager::CachePath()), testing::IsEmpty());
    EXPECT_FALSE(Show(url));
}

TEST_F(CachesTest, ADamagedFileIsReplacedByANewDownload) {
    const std::string url = Serve(MeshFile());
    StartCache();
    Show(url);
    SaveAndRelaunch();
    // Damaged after the relaunch but before the start, so the starting cache meets the bad file;
    // at(0) also fails the test if nothing was saved.
    Engine::Files::WriteText(Engine::Files::List(WebMeshManager::CachePath()).at(0), "damaged");
    StartCache();
    EXPECT_FALSE(Show(url));

    SaveAndRelaunch();
    StartCache();
    EXPECT_TRUE(Show(url));
}

TEST_F(CachesTest, AMeshThatDoesNotDecodeIsRetiredOnceButAFailedDownloadIsRetried) {
    StartCache();
    std::map<Status, int> failures;
    const auto count = [&](CachedMesh*, Status status) { ++failures[status]; };
    // Index 9 with one vertex downloads well but cannot be decoded.
    Loader()->Load(Serve(MeshFile(9)), {}, count);
    Loader()->Load(Server.BaseUrl() + "/files/missing", {}, count);

    // By the third failure of the missing file, the undecodable mesh has been reported once, so it
    // was not tried again.
    EXPECT_TRUE(RunUntil([&] { return failures[Status::Error] == 3; }));
    EXPECT_EQ(failures[Status::FormatNotSupported], 1);
}

TEST_F(CachesTest, TheSweepDeletesOnlyFilesWhoseDateHasPassed) {
    const auto root = FilePersistentCache::RootCachePath();
    // One file lies in a subfolder, so the sweep has to go deeper than the root.
    for (const char* name : {"deep/old", "fresh", "unlisted"}) Engine::Files::WriteText(root / name, "x");
    JSONClass index;
    index[(root / "deep/old").string()].SetAsDateTime(Engine::Clock::UtcNow().AddSeconds(-1));
    index[(root / "fresh").string()].SetAsDateTime(Engine::Clock::UtcNow().AddDays(1));
    UserPrefs::SetJson("FilePersistentCacheIndex", index);

    // The index must be in the preferences before Init, which takes the dates from there.
    FilePersistentCacheIndex::Init();
    FilePersistentCache::DeleteExpiredFiles(root);
    EXPECT_THAT(FilePersistentCache::GetFiles(root), testing::UnorderedElementsAre(root / "fresh", root / "unlisted"));
}

// A date of the index damaged alone, in each shape, reads as long past: its file is fetched again, and the other files
// keep their dates.
TEST_F(CachesTest, ADamagedDateOfTheIndexCostsOnlyItsOwnFile) {
    const auto root = FilePersistentCache::RootCachePath();
    // A date is stored as its binary number in a quoted string.
    const auto packed = [](DateTime date) { return fmt::format("\"{}\"", date.ToBinary()); };
    for (const FieldDamage& damage : FieldDamages()) {
        SCOPED_TRACE(damage.Name);
        for (const char* name : {"old", "fresh", "damaged"}) Engine::Files::WriteText(root / name, "x");
        const std::string old = (root / "old").string(), fresh = (root / "fresh").string(),
                          damaged = (root / "damaged").string();
        JsonFields index = {{old, packed(Engine::Clock::UtcNow().AddSeconds(-1))},
                            {fresh, packed(Engine::Clock::UtcNow().AddDays(1))}};
        // Damage without a value leaves the field out, so the file counts as unlisted and must
        // stay.
        if (damage.Json) index.emplace_back(damaged, *damage.Json);
        UserPrefs::SetString("FilePersistentCacheIndex", JsonObject(index));
        FilePersistentCacheIndex::Init();
        FilePersistentCache::DeleteExpiredFiles(root);
        if (damage.Json)
            EXPECT_THAT(FilePersistentCache::GetFiles(root), testing::UnorderedElementsAre(root / "fresh"));
        else
            EXPECT_THAT(FilePersistentCache::GetFiles(root),
                        testing::UnorderedElementsAre(root / "fresh", root / "damaged"))
                << "a file that the index does not list stays";
        // Clears what this round left, so that the next one begins with only the files it writes.
        for (const auto& file : FilePersistentCache::GetFiles(root)) Engine::Files::Delete(file);
    }
}

} // namespace
} // namespace Korvalen
