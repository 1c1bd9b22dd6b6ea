/*
 * Reads small files written to a temporary folder through the resource loader, as text, as bytes
 * and asynchronously, and builds object trees from registered template factories. The search roots
 * are state shared by the whole process, so the fixture points them at its own folder and puts the
 * earlier ones back afterwards. Loads name a file relative to a root and may leave out the
 * extension, while template names are looked up among the registered factories and need no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"

using namespace engine;

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Kept before the roots are replaced below, because TearDown has nothing else to restore
        // them from.
        saved_ = Resources::SearchRoots();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = std::filesystem::temp_directory_path() / ("assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Text");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(root_ / "Text" / "Hello.txt") << "hello world";
        Resources::SetSearchRoots({root_.string()});
    }
    void TearDown() override {
        // The roots go back before the folder is deleted, so they do not name a folder that is
        // gone.
        Resources::SetSearchRoots(saved_);
        std::filesystem::remove_all(root_);
        Engine::Reset();
    }
    std::filesystem::path root_;
    std::vector<std::string> saved_;
};

TEST_F(AssetsTest, TextAssetsByResourcePath) {
    EXPECT_EQ(Resources::LoadText("Text/Hello").value_or(""), "hello world");
    EXPECT_FALSE(Resources::LoadText("Text/Missing").has_value());
    // This path does lead back to the existing Hello.txt, so an empty answer shows that the climb
    // itself is refused and not that the file is absent.
    EXPECT_FALSE(Resources::LoadText("../" + root_.filename().string() + "/Text/Hello").has_value())
        << "paths that climb out of the asset folders are refused";
    EXPECT_FALSE(Resources::LoadText((root_ / "Text/Hello").string()).has_value()) << "absolute paths refused";
}

// Each way of naming a file, read as text and as bytes alike: the extensions in their order, a folder of
// the same name passed over, the search roots in their order (one given with its closing slash), and the
// paths refused.
TEST_F(AssetsTest, TextAndBytesFindTheSameFileByEveryName) {
    std::filesystem::create_directories(root_ / "Text" / "Both");                        // a folder, not a file
    std::ofstream(root_ / "Text" / "Both.xml") << "<xml/>";                             // after the folder
    // An empty file must still count as found: the case expects an empty string, which differs
    // from the nullopt of a missing file.
    std::ofstream(root_ / "Text" / "Empty.json");                                       // no bytes at all
    // Asked for as "Text/Up.", which with ".txt" added gives this name. Two dots inside a longer
    // part must not be taken for a step to the parent folder.
    std::ofstream(root_ / "Text" / "Up..txt") << "dots in a name";                      // ".." inside a part
    // A sibling of the first root and not a folder inside it, so TearDown does not remove it and
    // the test has to do so itself.
    const std::filesystem::path second = root_.string() + "-second";
    std::filesystem::create_directories(second / "Text");
    // The same name as in the first root with other contents, so the text read tells which root
    // answered.
    std::ofstream(second / "Text" / "Hello.txt") << "the second root";
    std::ofstream(second / "Text" / "Only.bytes") << "only in the second";
    Resources::SetSearchRoots({root_.string() + "/", second.string()});
    const struct {
        std::string path;
        std::optional<std::string> text;
    } cases[] = {
        {"Text/Hello", "hello world"},  // the first root wins
        {"Text/Hello.txt", "hello world"},
        {"Text//Hello", "hello world"},
        {"Text/Both", "<xml/>"},
        {"Text/Empty", ""},
        {"Text/Up.", "dots in a name"},
        {"Text/Only", "only in the second"},
        {"Text", std::nullopt},
        {"Text/Missing", std::nullopt},
        {"Text/../Text/Hello", std::nullopt},
        {"..", std::nullopt},
        {"Text/..", std::nullopt},
        {"/Text/Hello", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
        const std::optional<TextBytes> bytes = Resources::LoadBytes(c.path);
        // Presence is compared before contents, so a read that finds the file in one form but not
        // in the other fails even where there is no text to compare.
        EXPECT_EQ(bytes.has_value(), c.text.has_value()) << c.path;
        if (bytes && c.text) {
            EXPECT_EQ(bytes->view(), *c.text) << c.path;
        }
        EXPECT_EQ(Resources::Exists(c.path), c.text.has_value()) << c.path;
    }
    std::filesystem::remove_all(second);
}

// A file larger than the reader's chunks comes whole, byte for byte.
TEST_F(AssetsTest, ALargeFileIsReadWhole) {
    std::string large;
    for (int i = 0; i < 300000; ++i) large += static_cast<char>('a' + i % 26);
    // A zero byte in the middle shows that the length comes from the file: a read that treated the
    // data as a C string would stop after 123456 characters.
    large[123456] = '\0';
    std::ofstream(root_ / "Text" / "Large.txt", std::ios::binary) << large;
    EXPECT_EQ(Resources::LoadText("Text/Large"), large);
    const std::optional<TextBytes> bytes = Resources::LoadBytes("Text/Large");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 300000u);
    EXPECT_EQ(bytes->view(), large);
}

TEST_F(AssetsTest, AsyncReadCompletesOnTheMainThreadInALaterFrame) {
    auto request = Resources::LoadTextAsync("Text/Hello");
    auto missing = Resources::LoadTextAsync("Text/Missing");
    // Waits for both requests, at most 500 frames with a pause of 1 ms before each, so a read that
    // never finishes fails the test instead of hanging it.
    for (int i = 0; i < 500 && !(request->isDone && missing->isDone); ++i) {
        // A request must not report that it is done while its text is still empty.
        EXPECT_FALSE(request->isDone && request->text.empty());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Engine::Step();
    }
    ASSERT_TRUE(request->isDone);
    EXPECT_TRUE(request->found);
    EXPECT_EQ(request->text, "hello world");
    // A missing file also ends its request; the result shows in found, so a caller waiting on
    // isDone does not wait forever.
    EXPECT_TRUE(missing->isDone);
    EXPECT_FALSE(missing->found);
}

TEST_F(AssetsTest, TemplatesBuildTreesUnderTheirParent) {
    // The factory gets the parent to build under and returns the top object of what it built,
    // which Instantiate hands on to the caller.
    Templates::Register("Prefabs/UI/Box", [](GameObject* parent) {
        auto* box = GameObject::Create("Box", parent);
        GameObject::Create("Label", box);
        return box;
    });
    EXPECT_TRUE(Templates::Exists("Prefabs/UI/Box"));
    EXPECT_FALSE(Templates::Exists("Prefabs/UI/None"));
    auto* root = GameObject::Create("Root");
    auto* box = Templates::Instantiate("Prefabs/UI/Box", root);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Path(), "Root/Box");
    EXPECT_NE(box->Find("Label"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Prefabs/UI/None"), nullptr);
}

TEST_F(AssetsTest, ATemplateThatReplacesItselfWhileBuildingFinishesItsOwnBuild) {
    // The name is long enough to live on the heap, so a factory freed mid-build would be read after its end.
    const std::string name = "a name too long to be kept inside the string itself";
    Templates::Register("Prefabs/Test/Replacing", [name](GameObject* parent) {
        // Replaces the entry whose factory is running at this moment. The captured name is read on
        // the next line, so the running factory has to outlive its own replacement.
        Templates::Register("Prefabs/Test/Replacing", [](GameObject* p) { return GameObject::Create("Second", p); });
        return GameObject::Create(name, parent);
    });
    auto* root = GameObject::Create("Root");
    auto* first = Templates::Instantiate("Prefabs/Test/Replacing", root);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "a name too long to be kept inside the string itself");
    auto* second = Templates::Instantiate("Prefabs/Test/Replacing", root);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "Second") << "the next build uses the factory registered last";
}
