/*
 * Reads the text height, the show-text flag and the ANSI data text from their fixed byte offsets,
 * and hands them on as a BarCodeData.
 */
#include "PackedBarcodeParameters.h"

#include "AnsiCodePage.h"

#include <algorithm>
#include <string_view>

PackedBarcodeParameters UnpackBarcodeParameters(std::span<const std::uint8_t> block)
{
    constexpr std::size_t kTextHeightAt = 3;
    constexpr std::size_t kShowTextAt = 4;
    constexpr std::size_t kTextAt = 5;
    PackedBarcodeParameters parameters;
    // Each field is read only when the block reaches it; one byte gives a height of 0 to 255.
    if (block.size() > kTextHeightAt)
        parameters.textHeight = block[kTextHeightAt];
    if (block.size() > kShowTextAt)
        parameters.showText = block[kShowTextAt];
    if (block.size() > kTextAt)
    {
        const auto text = block.subspan(kTextAt);
        // With no 0 byte, the text runs to the block's end.
        const auto end = std::find(text.begin(), text.end(), std::uint8_t{0});
        parameters.text = FromAnsi(std::string_view(reinterpret_cast<const char*>(text.data()),
            static_cast<std::size_t>(end - text.begin())));
    }
    return parameters;
}

BarCodeData UnpackBarCodeData(std::span<const std::uint8_t> block)
{
    const PackedBarcodeParameters parameters = UnpackBarcodeParameters(block);
    BarCodeData data;
    data.data = parameters.text;
    data.textHeight = parameters.textHeight;
    data.showText = parameters.showText;
    return data;
}
