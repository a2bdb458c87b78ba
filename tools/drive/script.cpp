/*
 * Turns the text of a play into a tree of lines. A Reader handles one file: it splits each line
 * into words and files the line under the innermost open block, or at the top level if none is
 * open. An include starts another Reader and puts the lines it returns in the same place.
 */
#include "script.h"

#include "commands.h"
#include "engine/system/files.h"
#include "engine/system/text.h"

#include <fmt/core.h>

#include <utility>

namespace korvanth::drive {
namespace {

constexpr int deepestInclude = 16;

/// Quotes hold spaces together and may stand inside a word: `"Main Camera":x`. A "#" before a word starts a comment.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char c : text) {
        if (!inQuotes && isBlank({&c, 1})) {
            inWord = false;
            continue;
        }
        if (!inWord && c == '#')
            break;
        // The word starts before the quote is looked at, so that "" gives an empty word.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (c == '"')
            inQuotes = !inQuotes;
        else
            words.back() += c;
    }
    if (inQuotes)
        throw Failure("a quote is not closed");
    return words;
}

class Reader {
public:
    Reader(const std::string& path, int depth)
        : path_(path), depth_(depth), texts_(split(files::read(path == "-" ? "/dev/stdin" : path), '\n')) {}

    Script read() {
        while (next_ < texts_.size()) {
            const std::string& text = texts_[next_++];
            // next_ has already moved on, so lines count from 1.
            const std::string quotation = fmt::format("{}:{}: {}", path_, next_, trim(text));
            try {
                if (const std::vector<std::string> words = splitWords(text); !words.empty())
                    add({quotation, words.front(), {words.begin() + 1, words.end()}});
            } catch (const std::exception& problem) {
                // A fault in an included file passes through here once for each level, so the
                // message starts with the include lines that led to it, outermost first.
                throw Failure(fmt::format("{}\n    {}", quotation, problem.what()));
            }
        }
        if (!open_.empty())
            throw Failure(open_.back().quotation + "\n    this block has no \"end\"");
        return std::move(script_);
    }

private:
    Script& innermost() { return open_.empty() ? script_ : open_.back().body; }

    void add(Line line) {
        if (line.command == "end")
            closeBlock();
        else if (line.command == "include")
            include(sentence(line.arguments));
        else
            (commandOf(line).opensBlock ? open_ : innermost()).push_back(std::move(line));
    }

    void closeBlock() {
        if (open_.empty())
            throw Failure("no block is open");
        // Taken off first, so that innermost() then means the block around it.
        Line block = std::move(open_.back());
        open_.pop_back();
        innermost().push_back(std::move(block));
    }

    // Each file must close its own blocks: its Reader starts with none open and throws if one is
    // left.
    void include(const std::string& name) {
        if (depth_ == deepestInclude)
            throw Failure("the files include each other");
        // Relative to the including file: b.play named in plays/a.play means plays/b.play. Without
        // a slash, rfind gives npos, and npos + 1 is 0, which leaves the folder empty.
        const std::string folder = name.starts_with('/') ? "" : path_.substr(0, path_.rfind('/') + 1);
        for (Line& line : Reader(folder + name, depth_ + 1).read())
            innermost().push_back(std::move(line));
    }

    const std::string path_;
    const int depth_;
    const std::vector<std::string> texts_;
    std::size_t next_ = 0;
    Script script_;
    /// The blocks that still wait for their end, outermost first.
    Script open_;
};

} // namespace

Script readScript(const std::string& path) {
    return Reader(path, 0).read();
}

std::string sentence(Words words) {
    return join({words.begin(), words.end()}, " ");
}

const std::string* takeClause(Words& words, std::string_view keyword) {
    if (words.size() < 2 || words[words.size() - 2] != keyword)
        return nullptr;
    // Points into the caller's strings, which must outlive it. For the keyword within, the words
    // Chest within 2 give 2 and leave Chest.
    const std::string* value = &words.back();
    words = words.first(words.size() - 2);
    return value;
}

} // namespace korvanth::drive
