// Without libFuzzer a fuzz target replays the files named on its command line, for example a
// corpus that a libFuzzer build found, under a compiler that has no fuzzer of its own.

#include "FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr std::size_t kMaxInputBytes = 64 * 1024 * 1024;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const auto bytes = FileSystem::ReadFile(QString::fromLocal8Bit(argv[i]), kMaxInputBytes);
        if (!bytes) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    }
    std::printf("%d inputs replayed\n", argc - 1);
    return 0;
}
