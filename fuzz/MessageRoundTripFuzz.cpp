// Any bytes as a message file: a file that opens and saves must open again as the same message.
// The file is opened, saved as a message folder and the saved "1.VRX" opened again; the objects
// and their records must match, all but the ids, which count lines. Everything is written into a
// temporary folder that goes with the process; each input's files go with the input.

#include "CDravixDoc.h"
#include "FileSystem.h"
#include "ScriptedPrompts.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace {

// Fonts need a GUI application; no window is ever shown.
void StartApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_message";
    static char* argv[] = { name, nullptr };
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

const QString& WorkFolder()
{
    static const QTemporaryDir folder;
    static const QString path = folder.path() + u'/';
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::abort();
    }
    return path;
}

[[noreturn]] void Fail(std::size_t object, const char* what, const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "object %zu: %s differs after a save: \"%s\" became \"%s\"\n", object, what, first.c_str(),
        second.c_str());
    std::abort();
}

template <typename Value> std::string Shown(const Value& value)
{
    if constexpr (std::is_same_v<Value, QString>)
        return value.toStdString();
    else
        return std::to_string(value);
}

#define SAME(object, a, b, field)                                                                                    \
    do {                                                                                                             \
        if (!((a).field == (b).field)) Fail(object, #field, Shown((a).field), Shown((b).field));                      \
    } while (false)

// The fields a message file keeps of an object; ids count lines and are left out.
void CompareObjects(std::size_t index, const MsgObject& a, const MsgObject& b)
{
    SAME(index, a, b, type);
    SAME(index, a, b, cursor);
    SAME(index, a, b, charCount);
    SAME(index, a, b, text);
    SAME(index, a, b, drag);
    SAME(index, a, b, tracker.m_rect.left);
    SAME(index, a, b, tracker.m_rect.top);
    SAME(index, a, b, tracker.m_rect.right);
    SAME(index, a, b, tracker.m_rect.bottom);
    SAME(index, a, b, name);
    SAME(index, a, b, days);
    SAME(index, a, b, memberFlag);
    SAME(index, a, b, font.FaceName());
    SAME(index, a, b, font.lfWeight);
    SAME(index, a, b, font.lfItalic);
    SAME(index, a, b, font.lfUnderline);
    if (!(a.font == b.font)) Fail(index, "font", "", "");
    SAME(index, a, b, members.size());
    for (std::size_t i = 0; i < a.members.size(); ++i)
        CompareObjects(index, a.members[i], b.members[i]);
}

bool SameRows(const std::shared_ptr<const DotRows>& a, const std::shared_ptr<const DotRows>& b)
{
    return !a || !b ? !a == !b : *a == *b;
}

void CompareRecords(std::size_t index, const CDravixDoc& first, int firstId, const CDravixDoc& second, int secondId)
{
    const _VRX_COUNTER_INFO counterA = first.GetCounterInfo(firstId);
    const _VRX_COUNTER_INFO counterB = second.GetCounterInfo(secondId);
    SAME(index, counterA, counterB, digits);
    SAME(index, counterA, counterB, max);
    SAME(index, counterA, counterB, min);
    SAME(index, counterA, counterB, cur);
    const _VRX_DRAW_INFO shapeA = first.GetDrawInfo(firstId);
    const _VRX_DRAW_INFO shapeB = second.GetDrawInfo(secondId);
    SAME(index, shapeA, shapeB, penWidth);
    SAME(index, shapeA, shapeB, penStyle);
    const _VRX_BARCODE_INFO codeA = first.GetBarcodeInfo(firstId);
    const _VRX_BARCODE_INFO codeB = second.GetBarcodeInfo(secondId);
    SAME(index, codeA, codeB, data);
    SAME(index, codeA, codeB, symbology);
    SAME(index, codeA, codeB, showText);
    SAME(index, codeA, codeB, textHeight);
    SAME(index, codeA, codeB, width);
    SAME(index, codeA, codeB, height);
    if (!SameRows(codeA.rows, codeB.rows)) Fail(index, "barcode rows", "", "");
    // The path of an image is the folder the message was read from.
    const ImgContent imageA = first.GetImgContent(firstId);
    const ImgContent imageB = second.GetImgContent(secondId);
    SAME(index, imageA, imageB, fileName);
    SAME(index, imageA, imageB, threshold);
    SAME(index, imageA, imageB, width);
    SAME(index, imageA, imageB, height);
    if (!SameRows(imageA.rows, imageB.rows)) Fail(index, "image rows", "", "");
}

void CompareDocuments(const CDravixDoc& first, const CDravixDoc& second)
{
    const std::size_t none = 0;
    SAME(none, first, second, Objects().size());
    SAME(none, first, second, CounterRecords().size());
    SAME(none, first, second, ShapeRecords().size());
    SAME(none, first, second, BarcodeRecords().size());
    SAME(none, first, second, ImageRecords().size());
    for (std::size_t i = 0; i < first.Objects().size(); ++i) {
        const MsgObject& a = first.Objects()[i];
        const MsgObject& b = second.Objects()[i];
        CompareObjects(i, a, b);
        CompareRecords(i, first, a.id, second, b.id);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartApplication();
    const QString& work = WorkFolder();
    const QString input = work + QStringLiteral("message.VRX");
    const QString saved = work + QStringLiteral("saved/");
    if (!FileSystem::WriteFile(input, std::string(reinterpret_cast<const char*>(data), size))) std::abort();

    ScriptedPrompts prompts;
    CDravixDoc first;
    prompts.fileAnswers.push_back(input);
    first.OnFileOpen();
    // A file that does not read as a message is refused; one that does may still be too long to
    // save, and the operator is told.
    if (first.FilePath() == input) {
        prompts.fileAnswers.push_back(work + QStringLiteral("saved.VRX"));
        first.OnFileSave();
    }
    if (first.FilePath() == saved + QStringLiteral("1.VRX")) {
        CDravixDoc second;
        prompts.fileAnswers.push_back(first.FilePath());
        second.OnFileOpen();
        if (second.FilePath() != first.FilePath()) {
            std::fprintf(stderr, "the saved message does not open\n");
            std::abort();
        }
        CompareDocuments(first, second);
    }
    if (!QDir(saved).removeRecursively() || !QFile::remove(input)) std::abort();
    return 0;
}
