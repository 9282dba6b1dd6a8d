#pragma once

#include "PdfListLoader.h"

class ProgressDialog;

// The progress dialog as the adding of files drives it.
class AddingProgress : public IAddingProgress {
public:
    explicit AddingProgress(ProgressDialog &dialog) : m_dialog(dialog) {}

    void advance() override;
    void restartRange(int maximum) override;
    bool isCancel() const override;

private:
    ProgressDialog &m_dialog;
};
