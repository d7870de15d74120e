#pragma once
#include <QString>
#include <QStringList>

class QPrinter;

/// Prints the vocabulary list in printer units of 1/300 inch: on every page `heading` in Arial 14 bold at
/// (90, 90), then the items in Courier 12 from y = 200, one "W" height + 5 apart; a new page
/// starts when the next line would reach the page height - 280. False when the printer
/// cannot be opened.
bool printVocabularyList(QPrinter& printer, const QString& heading, const QStringList& items);
