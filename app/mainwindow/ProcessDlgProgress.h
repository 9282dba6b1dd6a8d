#pragma once

#include "PdfListLoader.h"

class TprocessDlg;

// The progress dialog as the adding of files drives it.
class TProcessDlgProgress : public IAddingProgress {
public:
    explicit TProcessDlgProgress(TprocessDlg &dialog) : FDialog(dialog) {}

    void Advance() override;
    void RestartRange(int maximum) override;
    bool IsCancel() const override;

private:
    TprocessDlg &FDialog;
};
