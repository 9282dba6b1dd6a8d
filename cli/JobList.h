#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What to do when an output name is taken already.
enum class CollisionMode {
    Rename,    // the numbered name: report_1.txt, report_2.txt, ...
    Overwrite, // replace a file that existed before the run
    Skip,      // leave the source out
};

// One source file and the text file it goes to.
struct ConversionJob {
    QString source;
    QString output;
    bool skipped = false; // Skip mode met a taken name; output is that name
};

// The first choice of output name: the source's base name with ".txt", in
// outputFolder, or beside the source when outputFolder is empty.
QString firstChoiceOutput(const QString &source, const QString &outputFolder);

// One job per source, in order. A name counts as taken when fileExists says
// so, an earlier job of the run writes it or it is one of the sources.
// Overwrite replaces files from before the run only: a clash inside the run
// is renamed, so no job destroys another's output or a source, and parallel
// jobs never race on one file.
std::vector<ConversionJob> buildJobs(const QStringList &sources, const QString &outputFolder, CollisionMode mode,
                                     const std::function<bool(const QString &)> &fileExists);
