// A library of the system that a program opens when it first needs it, so that a program which never draws a letter,
// reads a picture or sends a request neither loads that library nor everything that it stands on. Its user keeps the
// functions it calls in a table built once, on first use:
//
//     struct Zlib {
//         SharedLibrary library{"libz.so.1"};
//         decltype(&deflateEnd) deflateEnd = library.function<decltype(::deflateEnd)>("deflateEnd");
//     };
#pragma once

#include <string>

namespace korvanth {

class SharedLibrary {
public:
    /// `file` is the name by which the system's loader knows the library, with its version. Where the program is
    /// already linked against it, the copy that is loaded serves. Throws std::runtime_error if it is missing.
    explicit SharedLibrary(std::string file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Throws std::runtime_error if the library has no such function.
    template <class Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    std::string file_;
    /// Never closed: like a linked library, it stays to the end of the program, when static objects may still call it.
    void* handle_ = nullptr;
};

} // namespace korvanth
