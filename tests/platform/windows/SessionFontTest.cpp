// The readout font's files and registration on Windows, in a folder of the test's own,
// with the committed font (copied beside this test as readout-font.ttf).
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/windows/SessionFont.h"

namespace {

constexpr wchar_t kFamily[] = L"Digital Readout Upright";

std::string ReadAll(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::wstring& path, const std::string& bytes) {
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

std::string CommittedFont() {
    wchar_t self[MAX_PATH]{};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    return ReadAll(path.substr(0, path.find_last_of(L"\\/") + 1) + L"readout-font.ttf");
}

// Whether a font asked for by the family's name is that family, not a substitute.
bool FamilyAvailable() {
    const HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW description{};
    // A size not asked for before: Wine keeps the font it chose for each request and
    // would hand back a substitute it picked before the font came.
    static LONG height = 10;
    description.lfHeight = -++height;
    // As Qt asks: the font's code-page range is empty, so a request for the ANSI
    // character set (the default) would get a substitute.
    description.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(description.lfFaceName, kFamily);
    const HFONT font = CreateFontIndirectW(&description);
    const HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return std::wstring(face) == kFamily;
}

int gFontChanges = 0;

LRESULT CALLBACK CountFontChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    gFontChanges += message == WM_FONTCHANGE ? 1 : 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

// A fresh folder with a top-level window that counts the font-change broadcasts.
class SessionFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(font_.empty());
        ASSERT_FALSE(FamilyAvailable());  // otherwise "available" below would prove nothing
        wchar_t temp[MAX_PATH]{};
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"SessionFontTest" + std::to_wstring(GetTickCount64());
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
        WNDCLASSW description{};
        description.lpfnWndProc = CountFontChanges;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"SessionFontTest";
        RegisterClassW(&description);
        window_ = CreateWindowExW(0, L"SessionFontTest", L"", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10,
                                  nullptr, nullptr, description.hInstance, nullptr);
        gFontChanges = 0;
    }

    void TearDown() override {
        sessionFont_.Remove();
        DestroyWindow(window_);
        for (const auto* name : {L"\\DIGIRU.TTF", L"\\DIGIRU.FOT", L"\\x\\DIGIRU.TTF"}) {
            SetFileAttributesW((folder_ + name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW((folder_ + name).c_str());
        }
        RemoveDirectoryW((folder_ + L"\\DIGIRU.FOT").c_str());
        RemoveDirectoryW(folder_.c_str());
    }

    std::wstring Ttf() const { return folder_ + L"\\DIGIRU.TTF"; }
    std::wstring Fot() const { return folder_ + L"\\DIGIRU.FOT"; }
    static DWORD Attributes(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }
    // Hidden, and neither read-only nor a system file; Wine reports every file as
    // ready for archiving, which nobody sets or reads.
    static bool OnlyHidden(const std::wstring& path) {
        constexpr DWORD kSettable =
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM;
        return (Attributes(path) & kSettable) == FILE_ATTRIBUTE_HIDDEN;
    }

    const std::string font_ = CommittedFont();
    std::wstring folder_;
    HWND window_ = nullptr;
    SessionFont sessionFont_;
};

TEST_F(SessionFontTest, ACleanFolderGetsBothFilesHiddenAndTheFontUntilRemoved) {
    sessionFont_.Install(Ttf(), font_);

    EXPECT_EQ(ReadAll(Ttf()), font_);
    EXPECT_TRUE(OnlyHidden(Ttf()));
    EXPECT_TRUE(OnlyHidden(Fot()));
    EXPECT_TRUE(FamilyAvailable());
    EXPECT_EQ(gFontChanges, 1);

    sessionFont_.Remove();

    EXPECT_EQ(Attributes(Ttf()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Attributes(Fot()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(FamilyAvailable());
    EXPECT_EQ(gFontChanges, 2);
}

TEST_F(SessionFontTest, LeftoverFilesAreTrustedAsTheyAre) {
    for (const bool fotLeftOver : {false, true}) {
        SCOPED_TRACE(fotLeftOver ? "font and resource file" : "font file only");
        // A copy that a rewrite would lose; trailing bytes do not stop it loading.
        const std::string marked = font_ + "left by an earlier run";
        WriteAll(Ttf(), marked);
        std::string oldFot;
        if (fotLeftOver) {
            CreateScalableFontResourceW(0, Fot().c_str(), Ttf().c_str(), nullptr);
            oldFot = ReadAll(Fot());
            ASSERT_FALSE(oldFot.empty());
        }
        gFontChanges = 0;

        sessionFont_.Install(Ttf(), font_);

        EXPECT_EQ(ReadAll(Ttf()), marked);
        EXPECT_EQ(Attributes(Ttf()) & FILE_ATTRIBUTE_HIDDEN, 0u);
        EXPECT_EQ(Attributes(Fot()) & FILE_ATTRIBUTE_HIDDEN,
                  fotLeftOver ? 0u : DWORD{FILE_ATTRIBUTE_HIDDEN});
        if (fotLeftOver) {
            EXPECT_EQ(ReadAll(Fot()), oldFot);
        }
        EXPECT_TRUE(FamilyAvailable());
        EXPECT_EQ(gFontChanges, 1);
        sessionFont_.Remove();
    }
}

TEST_F(SessionFontTest, WithoutAResourceFileTheFontIsNotRegistered) {
    // A folder in the resource file's place: it does not count as the file and cannot
    // be replaced by one.
    ASSERT_TRUE(CreateDirectoryW(Fot().c_str(), nullptr));

    sessionFont_.Install(Ttf(), font_);

    EXPECT_EQ(ReadAll(Ttf()), font_);
    EXPECT_FALSE(FamilyAvailable());
    EXPECT_EQ(gFontChanges, 0);
}

// Last of the fixture's tests: under Wine the family stays after RemoveFontMemResourceEx,
// for the rest of the process.
TEST_F(SessionFontTest, AnUnwritableFolderKeepsTheFontInMemoryForThisProcess) {
    WriteAll(folder_ + L"\\x", "a file, so nothing can be made below it");
    const std::wstring ttf = folder_ + L"\\x\\DIGIRU.TTF";

    sessionFont_.Install(ttf, font_);

    EXPECT_EQ(Attributes(ttf), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(FamilyAvailable());
    EXPECT_EQ(gFontChanges, 0);  // nobody else can see it
    DeleteFileW((folder_ + L"\\x").c_str());
}

TEST(SessionFontPaths, TheResourceFileTakesTheFontsNameWithFot) {
    EXPECT_EQ(SessionFont::FotPathOf(L"C:\\Program Files\\Stopwatch\\DIGIRU.TTF"),
              L"C:\\Program Files\\Stopwatch\\DIGIRU.FOT");
    EXPECT_EQ(SessionFont::FotPathOf(L"C:\\a.b\\DIGIRU"), L"C:\\a.b\\DIGIRU.FOT");
}

}  // namespace
