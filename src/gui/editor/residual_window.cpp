#include "gui/editor/residual_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/language_table.h"
#include "core/editor/editor_session.h"
#include "core/editor/residual_view.h"
#include "gui/editor/chart_painter.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/secondary_window.h"

namespace kelvo::gui
{
namespace
{

// The compressor's envelope chart with the table's points, drawn at the widget's size.
class ResidualChart : public QWidget
{
  public:
    ResidualChart(const TableReport& report, QWidget* parent) : QWidget(parent), report_(report)
    {
        setObjectName("ResidualChart");
        setMinimumSize(320, 250);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {kDefaultChartWidth, kDefaultChartHeight}; }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintChart(painter, residualChart(report_.shown, *report_.report, width(), height()));
    }

  private:
    const TableReport& report_;
};

QString colourName(ResidualGrade grade)
{
    const ChartColour c = residualColour(grade);
    return QColor(c.r, c.g, c.b).name();
}

QTableWidget* pointTable(const ResidualReport& report, QWidget* parent)
{
    const auto rows = residualRows(report);
    auto* table = new QTableWidget(static_cast<int>(rows.size()),
                                   static_cast<int>(kResidualColumns.size()), parent);
    table->setObjectName("ResidualTable");
    QStringList headers;
    for (const char* caption : kResidualColumns)
        headers << QString::fromUtf8(caption);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PointResiduals& residuals = report.residuals[r];
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            auto* item = new QTableWidgetItem(fromUtf8Text(rows[r][k]));
            item->setTextAlignment(k + 1 < rows[r].size() ? Qt::AlignRight | Qt::AlignVCenter
                                                          : Qt::AlignLeft | Qt::AlignVCenter);
            // Each residual in the colour of its grade within its set.
            if (k == 5 || k == 8) {
                const ChartColour c = residualColour(
                    k == 5 ? residualGrade(residuals.capacityRelative, report.capacity.rmsRelative)
                           : residualGrade(residuals.powerRelative, report.power.rmsRelative));
                item->setForeground(QColor(c.r, c.g, c.b));
            }
            table->setItem(static_cast<int>(r), static_cast<int>(k), item);
        }
    }
    table->resizeColumnsToContents();
    return table;
}

} // namespace

ResidualWindow::ResidualWindow(EditorSession& session, TableReport report, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), report_(std::move(report))
{
    const bool fit = report_.use == TableUse::Fit;
    setObjectName("ResidualWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(
        QString::fromUtf8(fit ? "Dopasowanie współczynników – " : "Sprawdzenie współczynników – ") +
        fromCatalogueText(report_.shown.model.view()));
    auto* layout = new QVBoxLayout(this);
    QStringList summary;
    for (const std::string& line : residualSummary(*report_.report))
        summary << fromUtf8Text(line);
    auto* label = new QLabel(summary.join('\n'), this);
    label->setObjectName("ResidualSummary");
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto* legend =
        new QLabel(QString::fromUtf8("Punkty: <span style='color:%1'>■</span> odchyłka do rms, "
                                     "<span style='color:%2'>■</span> do 3 × rms, "
                                     "<span style='color:%3'>■</span> odstaje%4")
                       .arg(colourName(ResidualGrade::Within), colourName(ResidualGrade::Beyond),
                            colourName(ResidualGrade::Flagged),
                            fit ? QString() : QString::fromUtf8(", □ poza kopertą sprężarki")),
                   this);
    legend->setTextFormat(Qt::RichText);
    layout->addWidget(legend);
    auto* split = new QSplitter(this);
    QTableWidget* table = pointTable(*report_.report, split);
    split->addWidget(table);
    split->addWidget(new ResidualChart(report_, split));
    layout->addWidget(split, 1);
    status_ = new QLabel(this);
    status_->setObjectName("ResidualStatus");
    status_->setWordWrap(true);
    layout->addWidget(status_);
    QHBoxLayout* buttons = closeButtonRow(this, kPolish);
    if (fit) {
        save_ = new QPushButton(QString::fromUtf8("&Zapisz współczynniki"), this);
        save_->setObjectName("SaveCoefficients");
        save_->setAutoDefault(false);
        connect(save_, &QPushButton::clicked, this, &ResidualWindow::storeFit);
        buttons->insertWidget(1, save_);
    }
    layout->addLayout(buttons);
    closeWithEscape(this);
    // The table as wide as its columns, the chart the rest.
    const int tableWidth = table->horizontalHeader()->length() + table->frameWidth() * 2 +
                           table->verticalScrollBar()->sizeHint().width();
    table->setMinimumWidth(std::min(tableWidth, 800));
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    fitIntoScreen(this, {tableWidth + kDefaultChartWidth + 40, 640});
}

void ResidualWindow::storeFit()
{
    const RowEdit edit = session_.storeTableFit(report_);
    status_->setText(fromUtf8Text(edit.message).replace('\r', ' '));
    // Stored once: a second click would only add the same step again.
    if (edit.done && save_)
        save_->setEnabled(false);
}

} // namespace kelvo::gui
