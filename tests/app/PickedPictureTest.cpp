#include "EditorApp.h"
#include "FolderFiles.h"

#include "../platform/QtPrinting.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// A picture of its own for each seed: (3 + seed) x 2 pixels, black where (x + y + seed) % 3 == 0,
// white elsewhere, so the image tool's threshold of 10 % takes exactly the black ones.
void WritePicture(const QString& path, int seed)
{
    QImage picture(3 + seed, 2, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y + seed) % 3 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(picture.save(path, "BMP"));
}

// The dots of a picture of WritePicture, row after row, '#' for a dot.
std::string DotsOfSeed(int seed)
{
    std::string dots;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3 + seed; ++x)
            dots += (x + y + seed) % 3 == 0 ? '#' : '.';
    return dots;
}

std::string DotsOf(const ImgContent& image)
{
    std::string dots;
    for (int y = 0; image.rows && y < image.rows->Height(); ++y)
        for (int x = 0; x < image.rows->Width(); ++x)
            dots += image.rows->At(x, y) ? '#' : '.';
    return dots;
}

constexpr int kLogoSeed = 1;
constexpr int kPhotoSeed = 2;
constexpr int kPickedSeed = 4;

class PickedPicture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(editor.started); }

    CDravixDoc& doc() const { return *editor.Doc(); }
    void Command(UINT id) const { editor.Frame()->SendMessage(WM_COMMAND, id); }

    // Picks a file with the image tool; the record of the new object.
    ImgContent Pick(const QString& path)
    {
        prompts.fileAnswers.push_back(path);
        Command(ID_TOOL_IMAGE);
        EXPECT_EQ(doc().Objects().back().type, OBJ_IMAGE);
        return doc().GetImgContent(doc().Objects().back().id);
    }
    void Open(const QString& path)
    {
        prompts.fileAnswers.push_back(path);
        Command(ID_FILE_OPEN);
    }
    void SaveAs(const QString& chosen)
    {
        prompts.fileAnswers.push_back(chosen);
        Command(ID_FILE_SAVE_AS);
    }
    // The picture of each image object, by its stored name, as dots.
    std::map<std::string, std::string> PictureDots() const
    {
        std::map<std::string, std::string> dots;
        for (const MsgObject& object : doc().Objects())
            if (object.type == OBJ_IMAGE) {
                const ImgContent image = doc().GetImgContent(object.id);
                dots[image.fileName.toStdString()] = DotsOf(image);
            }
        return dots;
    }

    // A saved message in work/msg: a text, a 4-digit counter on line 3 ("v3.bin") and the picture
    // logo.bmp, beside a photo.bmp that is no picture of the message.
    void SaveStartingMessage()
    {
        WritePicture(logo, kLogoSeed);
        Command(ID_TOOL_TEXT);
        Command(ID_TOOL_COUNTER4);
        Pick(logo);
        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("msg.VRX")));
        Command(ID_FILE_SAVE);
        WritePicture(folder + QStringLiteral("/photo.bmp"), kPhotoSeed);
        ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/v3.bin")));
        ASSERT_EQ(Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint).size(), 5u);
    }

    EditorApp editor;
    ScriptedPrompts prompts;
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("msg"));
    const QString logo = work.filePath(QStringLiteral("pictures/logo.bmp"));
};

struct PickedName
{
    const char* picked;
    const char* stored;
};

// A file of the message, another picture, an unrelated file, in any case, or a name the save keeps
// for itself: the copy takes a free variant. A name the line cannot carry is made one it can.
const PickedName kPickedNames[] = {
    { "1.VRX", "1_VRX" },
    { "1.bin", "1-2.bin" },
    { "V3.BIN", "V3-2.BIN" },
    { "logo.bmp", "logo-2.bmp" },
    { "LOGO.BMP", "LOGO-2.BMP" },
    { "photo.bmp", "photo-2.bmp" },
    { "my logo.bmp", "my_logo.bmp" },
    { "a^b.bmp", "a_b.bmp" },
    { "Maß.bmp", "Ma_.bmp" },
    { "x.vrx.bmp", "x_vrx.bmp" },
    { "标志.bmp", "标志.bmp" },
    { "圖書館.bmp", "圖書_.bmp" },
    { "fresh.bmp", "fresh.bmp" },
    { ".dravix-tmp-7-3", "-2.dravix-tmp-7-3" },
    { ".Dravix-Save", "-2.Dravix-Save" },
};

TEST_F(PickedPicture, TheCopyTakesNoFilesPlaceAndReadsBackAsItselfAfterSaveAndReopen)
{
    SaveStartingMessage();
    std::map<QString, QByteArray> start;
    for (const QString& entry : QDir(folder).entryList(QDir::Files))
        start[entry] = ReadBytes(folder + u'/' + entry);
    const QString other = work.filePath(QStringLiteral("other"));
    for (const PickedName& name : kPickedNames) {
        SCOPED_TRACE(name.picked);
        Open(folder + QStringLiteral("/1.VRX"));
        const QString picked = other + u'/' + QString::fromUtf8(name.picked);
        WritePicture(picked, kPickedSeed);
        const auto before = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);

        const ImgContent image = Pick(picked);
        const QString stored = QString::fromUtf8(name.stored);
        EXPECT_EQ(image.fileName, stored);
        EXPECT_EQ(doc().Objects().back().charCount, static_cast<std::uint32_t>(stored.size()));
        EXPECT_EQ(DotsOf(image), DotsOfSeed(kPickedSeed));
        // The pick writes nothing; the save brings the copy.
        EXPECT_EQ(Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint), before);

        Command(ID_FILE_SAVE);
        const auto saved = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);
        EXPECT_EQ(saved.at("logo.bmp"), before.at("logo.bmp"));
        EXPECT_EQ(saved.at("photo.bmp"), before.at("photo.bmp"));
        EXPECT_EQ(saved.at(name.stored), Fingerprint((picked).toStdString()));
        const std::string printed = saved.at("1.bin");

        Open(folder + QStringLiteral("/1.VRX"));
        const std::map<std::string, std::string> dots { { "logo.bmp", DotsOfSeed(kLogoSeed) },
            { name.stored, DotsOfSeed(kPickedSeed) } };
        EXPECT_EQ(PictureDots(), dots);
        Command(ID_FILE_SAVE);
        EXPECT_EQ(Fingerprint((folder + QStringLiteral("/1.bin")).toStdString()), printed);

        // The next case starts from the folder as it was.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& [entry, bytes] : start) {
            QFile file(folder + u'/' + entry);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
        }
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PickedPicture, TheSameFilePickedTwiceSharesOneCopy)
{
    SaveStartingMessage();
    const auto before = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);
    EXPECT_EQ(Pick(logo).fileName, QStringLiteral("logo.bmp"));
    EXPECT_EQ(Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint), before);
    Command(ID_FILE_SAVE);
    Open(folder + QStringLiteral("/1.VRX"));
    int pictures = 0;
    for (const MsgObject& object : doc().Objects()) {
        if (object.type != OBJ_IMAGE) continue;
        ++pictures;
        EXPECT_EQ(DotsOf(doc().GetImgContent(object.id)), DotsOfSeed(kLogoSeed));
    }
    EXPECT_EQ(pictures, 2);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PickedPicture, TwoPicturesOfOneNameFromTwoFoldersStayTwo)
{
    const QString first = work.filePath(QStringLiteral("a/logo.bmp"));
    const QString second = work.filePath(QStringLiteral("b/logo.bmp"));
    WritePicture(first, kLogoSeed);
    WritePicture(second, kPickedSeed);
    EXPECT_EQ(Pick(first).fileName, QStringLiteral("logo.bmp"));
    EXPECT_EQ(Pick(second).fileName, QStringLiteral("logo-2.bmp"));
    SaveAs(work.filePath(QStringLiteral("two.VRX")));
    const QString saved = work.filePath(QStringLiteral("two"));
    EXPECT_EQ(Fingerprint((saved + QStringLiteral("/logo.bmp")).toStdString()), Fingerprint((first).toStdString()));
    EXPECT_EQ(Fingerprint((saved + QStringLiteral("/logo-2.bmp")).toStdString()), Fingerprint((second).toStdString()));

    Open(saved + QStringLiteral("/1.VRX"));
    const std::map<std::string, std::string> dots { { "logo.bmp", DotsOfSeed(kLogoSeed) },
        { "logo-2.bmp", DotsOfSeed(kPickedSeed) } };
    EXPECT_EQ(PictureDots(), dots);
    EXPECT_TRUE(prompts.messages.empty());
}

// A message folder on a volume made read-only after the save. Mounting needs root; elsewhere the
// test is skipped.
TEST_F(PickedPicture, APictureTheFolderCannotTakeStillShowsAndSaveAsKeepsIt)
{
    const QString volume = work.filePath(QStringLiteral("volume"));
    ASSERT_TRUE(QDir().mkpath(volume));
    const QByteArray mountPoint = volume.toUtf8();
    if (geteuid() != 0 || mount("dravix-test", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "a tmpfs volume cannot be mounted here";
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> unmount(
        &mountPoint, [](const QByteArray* mounted) { umount2(mounted->constData(), MNT_DETACH); });
    Command(ID_TOOL_TEXT);
    prompts.fileAnswers.push_back(volume + QStringLiteral("/msg.VRX"));
    Command(ID_FILE_SAVE);
    const QString readOnly = volume + QStringLiteral("/msg");
    ASSERT_TRUE(QFileInfo::exists(readOnly + QStringLiteral("/1.bin")));
    ASSERT_EQ(mount("dravix-test", mountPoint.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    const auto before = Snapshot(readOnly.toStdString(), {}, FileDetail::Fingerprint);

    WritePicture(logo, kLogoSeed);
    const ImgContent image = Pick(logo);
    EXPECT_EQ(DotsOf(image), DotsOfSeed(kLogoSeed));
    EXPECT_EQ(image.sourcePath, logo);
    EXPECT_TRUE(prompts.messages.empty());

    // The folder refuses the save as a whole; Save As elsewhere prints and copies the picture.
    Command(ID_FILE_SAVE);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(Snapshot(readOnly.toStdString(), {}, FileDetail::Fingerprint), before);
    SaveAs(work.filePath(QStringLiteral("elsewhere.VRX")));
    EXPECT_EQ(prompts.messages.size(), 1u);
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    EXPECT_EQ(Fingerprint((elsewhere + QStringLiteral("/logo.bmp")).toStdString()), Fingerprint((logo).toStdString()));
    const std::string printed = Fingerprint((elsewhere + QStringLiteral("/1.bin")).toStdString());

    // Reopened from its copy, the picture prints the same: the first "1.bin" had its ink.
    Open(elsewhere + QStringLiteral("/1.VRX"));
    EXPECT_EQ(PictureDots(), (std::map<std::string, std::string> { { "logo.bmp", DotsOfSeed(kLogoSeed) } }));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(Fingerprint((elsewhere + QStringLiteral("/1.bin")).toStdString()), printed);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// A file the bitmap reader refuses makes no object, and nothing comes into the message folder.
TEST_F(PickedPicture, AFileThatIsNoBitmapIsRefusedByName)
{
    SaveStartingMessage();
    QByteArray cut = ReadBytes(logo);
    cut.chop(3);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "x.bmp", QByteArray("just some text\n") },
        { "cut.bmp", cut },
        { "empty.bmp", QByteArray() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString picked = work.filePath(QStringLiteral("other/") + QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(picked).path()));
        QFile file(picked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        const auto before = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);
        const std::size_t objects = doc().Objects().size();
        const std::size_t images = doc().ImageRecords().size();
        prompts.messages.clear();

        prompts.fileAnswers.push_back(picked);
        Command(ID_TOOL_IMAGE);
        EXPECT_EQ(doc().Objects().size(), objects);
        EXPECT_EQ(doc().ImageRecords().size(), images);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains(picked)) << prompts.messages[0].text.toStdString();
        EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("could not be read as a bitmap")));
        Command(ID_FILE_SAVE);
        EXPECT_EQ(Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint), before);
        Command(ID_TOOL_SELECT);
    }
}

// A folder that holds the picture under its name in another case shares that file.
TEST_F(PickedPicture, TheSamePictureInAnotherCaseSharesTheFoldersFile)
{
    SaveStartingMessage();
    const struct
    {
        const char* picked;
        int seed;
        const char* stored;
    } cases[] = {
        { "LOGO.BMP", kLogoSeed, "logo.bmp" }, // a picture of the message
        { "Photo.Bmp", kPhotoSeed, "photo.bmp" }, // a file of the folder only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        const QString picked = work.filePath(QStringLiteral("other/") + QString::fromLatin1(c.picked));
        WritePicture(picked, c.seed);
        const auto before = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);
        EXPECT_EQ(Pick(picked).fileName, QString::fromLatin1(c.stored));
        Command(ID_FILE_SAVE);
        const auto saved = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);
        EXPECT_EQ(saved.size(), before.size());
        EXPECT_EQ(saved.at(c.stored), before.at(c.stored));
    }
    Open(folder + QStringLiteral("/1.VRX"));
    const std::map<std::string, std::string> dots { { "logo.bmp", DotsOfSeed(kLogoSeed) },
        { "photo.bmp", DotsOfSeed(kPhotoSeed) } };
    EXPECT_EQ(PictureDots(), dots);
    EXPECT_TRUE(prompts.messages.empty());
}

// A message never saved, picked with no folder to look at, saved (Save or Save As) into a folder
// that holds another picture of the name: the save gives it a free name there and keeps the other.
TEST_F(PickedPicture, TheSaveNamesAPictureTheFolderHasNotSeen)
{
    SaveStartingMessage();
    const auto start = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);
    const QString picked = work.filePath(QStringLiteral("other/logo.bmp"));
    WritePicture(picked, kPickedSeed);
    for (const UINT command : { ID_FILE_SAVE, ID_FILE_SAVE_AS }) {
        SCOPED_TRACE(command);
        Command(ID_FILE_NEW);
        EXPECT_EQ(Pick(picked).fileName, QStringLiteral("logo.bmp"));
        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("msg.VRX")));
        Command(command);
        EXPECT_EQ(doc().ImageRecords().back().fileName, QStringLiteral("logo-2.bmp"));
        EXPECT_EQ(doc().Objects().back().charCount, 10u);
        const auto saved = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);
        EXPECT_EQ(saved.at("logo.bmp"), start.at("logo.bmp"));
        EXPECT_EQ(saved.at("photo.bmp"), start.at("photo.bmp"));
        EXPECT_EQ(saved.at("logo-2.bmp"), Fingerprint((picked).toStdString()));

        Open(folder + QStringLiteral("/1.VRX"));
        EXPECT_EQ(PictureDots(), (std::map<std::string, std::string> { { "logo-2.bmp", DotsOfSeed(kPickedSeed) } }));
        ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/logo-2.bmp")));
    }
    EXPECT_TRUE(prompts.messages.empty());
}

// Until a save copies it, the picture is the picked file: one gone by then is named, and the save
// refuses rather than store a message without it. Once saved, the folder's copy is the picture.
TEST_F(PickedPicture, APickedFileGoneBeforeTheSaveIsNamedAndTheSavedCopyIsKept)
{
    SaveStartingMessage();
    const QString picked = work.filePath(QStringLiteral("other/gone.bmp"));
    WritePicture(picked, kPickedSeed);
    Pick(picked);
    ASSERT_TRUE(QFile::remove(picked));
    const auto before = Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint);
    Command(ID_FILE_SAVE);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(picked)) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(Snapshot(folder.toStdString(), {}, FileDetail::Fingerprint), before);

    Command(ID_DELETE_SELECTED);
    prompts.messages.clear();
    WritePicture(picked, kPickedSeed);
    Pick(picked);
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(prompts.messages.empty());
    const QString copy = folder + QStringLiteral("/gone.bmp");
    const std::string saved = Fingerprint((copy).toStdString());
    EXPECT_EQ(saved, Fingerprint((picked).toStdString()));
    ASSERT_TRUE(QFile::remove(picked));
    WritePicture(picked, kPhotoSeed);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(Fingerprint((copy).toStdString()), saved);
    EXPECT_EQ(DotsOf(doc().ImageRecords().back()), DotsOfSeed(kPickedSeed));
}

} // namespace
