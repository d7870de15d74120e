#pragma once
#include <QString>

/// Path of the file `name` in `folder`, matching the name without regard to case as the
/// data files come from systems that ignore it; empty when there is no such file.
QString findProgramFile(const QString& folder, const QString& name);
