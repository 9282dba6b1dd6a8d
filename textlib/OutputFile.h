#pragma once

#include <memory>
#include <string>

namespace nvpdf {

// Whether an existing file at the final name may be replaced.
enum class ReplaceMode { Existing, Never };

// Why an output could not be made or put in place.
struct OutputFailure {
    std::string reason;
    bool nameTaken = false;  // ReplaceMode::Never found something at the final name
};

// The output of one conversion, written as a new file beside its final name
// and put in place only once it is complete: a failed, cancelled or killed
// conversion leaves whatever was at the final name as it was, and a link at
// the final name is replaced, never followed. Anything at the final name that
// is neither a regular file nor a link (a pipe, a device, a folder) is refused
// before the conversion starts.
class OutputFile {
public:
    // Null with *failure set when the final name is refused or the new file
    // cannot be created in its folder.
    static std::unique_ptr<OutputFile> create(const std::string &finalPath, ReplaceMode mode,
                                              OutputFailure *failure);

    // Removes the new file unless it was put in place.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // The new file's descriptor, handed over once to whoever writes it.
    int takeDescriptor();

    // Moves the written and closed new file onto the final name.
    bool commit(OutputFailure *failure);

private:
    OutputFile(std::string finalPath, std::string temporaryPath, int descriptor, ReplaceMode mode);

    bool moveIntoPlace(OutputFailure *failure);

    std::string m_finalPath;
    std::string m_temporaryPath;
    int m_descriptor;
    ReplaceMode m_mode;
    bool m_committed = false;
};

} // namespace nvpdf
