// korvanth-fuzz -reader=NAME [libFuzzer options] [CORPUS...]: a coverage-guided fuzzer of one reader. Built by the
// fuzz preset; run from the project's root, where the readers find their content:
//
//     build/fuzz/korvanth-fuzz -reader=Save -max_total_time=60 -close_fd_mask=2 tests/fuzz/corpus/Save
#include "app/components.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "fuzz/readers.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace korvanth::fuzz {
namespace {

constexpr std::string_view readerFlag = "-reader=";

/// What the readers ask of a running program: translations, content and an edition.
struct Program {
    Registry registry;
    files::TemporaryFolder persistentFolder;
    Content content{"content", "karnovel"};
    std::unique_ptr<World> world;

    Program() {
        registerAllComponents(registry);
        world = std::make_unique<World>(registry, content, WorldOptions{.persistentFolder = persistentFolder.path()});
        Log::setEnabled(false);
    }
};

const Reader* chosen = nullptr;

void listReaders() {
    for (const Reader& reader : readers())
        fmt::print(stderr, "  {}\n", reader.name);
}

} // namespace
} // namespace korvanth::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace korvanth::fuzz;
    for (int i = 1; i < *argc; ++i)
        if (const std::string_view argument = (*argv)[i]; argument.starts_with(readerFlag))
            chosen = readerNamed(argument.substr(readerFlag.size()));
    if (!chosen) {
        fmt::print(stderr, "usage: korvanth-fuzz -reader=NAME [libFuzzer options] [CORPUS...], with one of:\n");
        listReaders();
        std::exit(2);
    }
    static Program program;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvanth::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    if (feed(*chosen, text, &fault) == Outcome::Broken) {
        fmt::print(stderr, "{}: {}\n", chosen->name, fault);
        std::abort();
    }
    return 0;
}
