#pragma once
// A cell of the results table that sorts by its key where it has one (the
// date by its seconds, the mark, operations and mean time by their values;
// an empty number cell first) and by its text otherwise. The series index of
// its row rides with every cell.
#include <QTableWidgetItem>
#include <optional>

class ResultItem : public QTableWidgetItem {
public:
    enum Role { SortKey = Qt::UserRole, SeriesIndex };

    ResultItem(const QString& text, std::optional<double> key, qint32 series);
    bool operator<(const QTableWidgetItem& other) const override;
};
