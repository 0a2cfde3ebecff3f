#pragma once

#include <QString>

namespace krv {

/** What a file dialog shows: its title, one filter entry, the extension added to a bare name. */
struct FileRequest {
    QString Title;
    QString Filter;        // e.g. "Asm Files (.z80, .asm) (*.asm *.z80)"
    QString DefaultSuffix; // without the dot
    QString InitialName;   // file offered at first; empty for none
    bool MustExist = false;
};

/**
 * The questions the editor asks its user. The window answers them with message boxes and file
 * dialogs; tests answer them from a script.
 */
class Prompts {
public:
    virtual ~Prompts() = default;

    /** A Yes/No confirmation; true only for Yes. */
    virtual bool confirm(const QString& question) = 0;
    /** A warning with a single OK button. */
    virtual void warn(const QString& message) = 0;
    /** The file chosen to open, or an empty text when the dialog was cancelled. */
    virtual QString chooseOpenFile(const FileRequest& request) = 0;
    /** The file chosen to save to, or an empty text when the dialog was cancelled. */
    virtual QString chooseSaveFile(const FileRequest& request) = 0;
    /** A level number from 1 to `count`, offering `current`; 0 when the user cancelled. */
    virtual int chooseLevel(int current, int count) = 0;
};

} // namespace krv
