#pragma once

#include <QWidget>

#include "core/editor/table_fit.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvo
{
class EditorSession;
}

namespace kelvo::gui
{

// The report of a rating table against a compressor: how well its sets reproduce the table,
// the table's points with their residuals, and the envelope chart with the points coloured by
// residual. A fit is stored with "Zapisz współczynniki" (once); a check only shows.
class ResidualWindow : public QWidget
{
    Q_OBJECT
  public:
    ResidualWindow(EditorSession& session, TableReport report, QWidget* parent = nullptr);

    // "Zapisz współczynniki": the session stores the fit; the outcome is said in the window.
    void storeFit();

  private:
    EditorSession& session_;
    TableReport report_;
    QLabel* status_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace kelvo::gui
