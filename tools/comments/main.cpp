// Gathers the `///` comments of the members of every class in the given headers into a C++ table, so that the driver
// can tell a designer what a setting means without a copy of the sources at hand.
//
//     korvanth-comments OUTPUT.cpp HEADER...
//
// It reads headers as this project writes them: one declaration to a line, a class opening on the line of its name.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Class {
    std::string name;
    /// As written in the header; resolved once all headers are read.
    std::string base;
    /// The namespaces and classes around it, which a base's name is looked up in first.
    std::string scope;
    std::map<std::string, std::string> comments;
    /// The comments of functions, for a setting whose field has none but whose property does.
    std::map<std::string, std::string> functionComments;
};

struct Scope {
    std::string name;
    int depth;
    /// Empty for a namespace; else the class's name with its scopes, under which its comments are kept.
    std::string className;
};

std::string joined(const std::vector<Scope>& scopes) {
    std::string text;
    for (const Scope& scope : scopes)
        if (scope.name != "korvanth" && !scope.name.empty())
            text += (text.empty() ? "" : ".") + scope.name;
    return text;
}

bool contains(const std::string& text, char letter) {
    return text.find(letter) != std::string::npos;
}

std::string dotted(std::string name) {
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::"))
        name.replace(at, 2, ".");
    if (name.starts_with("korvanth."))
        name.erase(0, std::string("korvanth.").size());
    return name;
}

/// The line without its comment and the texts in quotes, whose braces do not count.
std::string codeOf(const std::string& line) {
    std::string code;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!quoted && line.compare(i, 2, "//") == 0)
            break;
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\'))
            quoted = !quoted;
        else if (!quoted)
            code += line[i];
    }
    return code;
}

/// The setting's name for a field: the field's, less a trailing underscore.
std::string settingName(std::string name) {
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

class Reader {
public:
    void read(const std::string& path) {
        std::ifstream file(path);
        std::vector<Scope> scopes;
        std::string comment;
        int depth = 0;
        for (std::string line; std::getline(file, line);) {
            static const std::regex docComment(R"(^\s*/// ?(.*)$)");
            std::smatch match;
            if (std::regex_match(line, match, docComment)) {
                comment += (comment.empty() ? "" : " ") + match[1].str();
                continue;
            }
            const std::string code = codeOf(line);
            if (!scopes.empty() && !scopes.back().className.empty() && depth == scopes.back().depth + 1 &&
                !comment.empty())
                note(classes_[scopes.back().className], code, comment);
            comment.clear();
            open(code, depth, scopes);
            depth += static_cast<int>(std::count(code.begin(), code.end(), '{'));
            depth -= static_cast<int>(std::count(code.begin(), code.end(), '}'));
            while (!scopes.empty() && depth <= scopes.back().depth)
                scopes.pop_back();
        }
    }

    void write(std::ostream& out) {
        out << "// Made by korvanth-comments from the headers; do not edit.\n"
               "#include \"member_comments.h\"\n\n"
               "namespace korvanth::drive {\n\n"
               "const std::vector<ClassComments>& classComments() {\n"
               "    static const std::vector<ClassComments> table = {\n";
        for (const auto& [name, held] : classes_) {
            if (held.comments.empty() && held.functionComments.empty() && resolve(held).empty())
                continue;
            out << "        {" << quoted(name) << ", " << quoted(resolve(held)) << ",\n         {";
            for (const auto& [member, text] : held.comments)
                out << "{" << quoted(member) << ", " << quoted(text) << "}, ";
            out << "},\n         {";
            for (const auto& [member, text] : held.functionComments)
                out << "{" << quoted(member) << ", " << quoted(text) << "}, ";
            out << "}},\n";
        }
        out << "    };\n    return table;\n}\n\n} // namespace korvanth::drive\n";
    }

private:
    void open(const std::string& code, int depth, std::vector<Scope>& scopes) {
        static const std::regex space(R"(^\s*namespace\s+([\w:]+)\s*\{)");
        static const std::regex type(
            R"(^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::\s*(?:public\s+)?([\w:]+))?[^;]*\{)");
        std::smatch match;
        if (std::regex_search(code, match, space)) {
            scopes.push_back({dotted(match[1].str()), depth, {}});
        } else if (std::regex_search(code, match, type)) {
            const std::string scope = joined(scopes);
            const std::string name = (scope.empty() ? "" : scope + ".") + match[1].str();
            Class& held = classes_[name];
            held.name = name;
            held.base = dotted(match[2].str());
            held.scope = scope;
            scopes.push_back({match[1].str(), depth, name});
        }
    }

    static void note(Class& held, const std::string& code, const std::string& comment) {
        static const std::regex skipped(
            R"(^\s*(?:using|friend|enum|template|static_assert|public|private|protected)\b)");
        static const std::regex function(R"((~?\w+)\s*\()");
        static const std::regex field(R"((\w+)\s*(?:\[[^\]]*\])?\s*(?:=|\{|;))");
        std::smatch match;
        if (std::regex_search(code, skipped) || code.find_first_not_of(" \t") == std::string::npos)
            return;
        const std::size_t paren = code.find('(');
        const std::size_t assign = code.find_first_of("={");
        if (paren != std::string::npos && (assign == std::string::npos || paren < assign)) {
            if (std::regex_search(code, match, function) && match[1].str() != "operator")
                held.functionComments.emplace(match[1].str(), comment);
        } else if (std::regex_search(code, match, field)) {
            held.comments.emplace(settingName(match[1].str()), comment);
        }
    }

    /// The base's full name, as C++ would find it: in the class's own scope first, then outwards.
    std::string resolve(const Class& held) const {
        if (held.base.empty())
            return {};
        for (std::string scope = held.scope;; scope.erase(std::min(scope.size(), scope.rfind('.')))) {
            const std::string candidate = (scope.empty() ? "" : scope + ".") + held.base;
            if (classes_.contains(candidate))
                return candidate;
            if (scope.empty())
                return held.base;
            if (!contains(scope, '.'))
                scope.clear();
        }
    }

    static std::string quoted(const std::string& text) {
        std::string out = "\"";
        for (const char letter : text) {
            if (letter == '"' || letter == '\\')
                out += '\\';
            out += letter;
        }
        return out + "\"";
    }

    std::map<std::string, Class> classes_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: korvanth-comments OUTPUT.cpp HEADER...\n", stderr);
        return 1;
    }
    Reader reader;
    for (int i = 2; i < argc; ++i)
        reader.read(argv[i]);
    std::ostringstream text;
    reader.write(text);
    // An unchanged table is left alone, so that the driver is not linked again for nothing.
    std::ifstream old(argv[1]);
    std::stringstream before;
    before << old.rdbuf();
    if (before.str() != text.str())
        std::ofstream(argv[1]) << text.str();
    return 0;
}
