#include "gui/selection/ecodesign_tab_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ecodesign/ecodesign_page.h"
#include "gui/ui/qt_text.h"

namespace kelvo::gui
{
namespace
{

QLabel* line(const std::string& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(fromUtf8Text(text), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget* pointsTable(const EcodesignSection& section, QWidget* parent)
{
    const auto rows = static_cast<int>(section.rows.size());
    const auto columns = static_cast<int>(section.headers.size());
    auto* table = new QTableWidget(rows, columns, parent);
    table->setObjectName("ecodesignPoints");
    QStringList headers;
    for (const std::string& header : section.headers)
        headers << fromUtf8Text(header);
    table->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const auto& row = section.rows[static_cast<std::size_t>(r)];
            auto* item = new QTableWidgetItem(fromUtf8Text(row[static_cast<std::size_t>(c)]));
            item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One Tab stop, as the range tables: the arrows move within it.
    table->setTabKeyNavigation(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->resizeColumnsToContents();
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return table;
}

QWidget* sectionWidget(const EcodesignSection& section, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName("ecodesignSection");
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    QLabel* title = line(section.title, "ecodesignTitle", box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    if (!section.failure.empty()) {
        layout->addWidget(line(section.failure, "ecodesignFailure", box));
        return box;
    }
    // The table with its figures beside it: two applications fit the page's height.
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(pointsTable(section, box), 0, Qt::AlignTop);
    auto* facts = new QVBoxLayout;
    facts->setSpacing(3);
    facts->addWidget(line(section.ratedCapacity, "ecodesignRatedCapacity", box));
    facts->addWidget(line(section.sepr, "ecodesignSepr", box));
    if (!section.requirement.empty())
        facts->addWidget(line(section.requirement, "ecodesignRequirement", box));
    QLabel* verdict = line(section.verdict, "ecodesignVerdict", box);
    // A wrapped verdict keeps its comparison ("SEPR 2,42 < 2,55") on one line.
    verdict->setText(
        verdict->text().replace(QRegularExpression(QStringLiteral("(\\S+) (\\S+) ([≥<]) (\\S+)$")),
                                QStringLiteral("\\1\u00a0\\2\u00a0\\3\u00a0\\4")));
    verdict->setFont(bold);
    // The words carry the verdict; the colour only makes a failing one stand out.
    if (!section.requirement.empty())
        verdict->setStyleSheet(section.meets ? QStringLiteral("color: #006100;")
                                             : QStringLiteral("color: #b00000;"));
    facts->addWidget(verdict);
    facts->addStretch(1);
    row->addLayout(facts, 1);
    layout->addLayout(row);
    return box;
}

} // namespace

EcodesignTabPage::EcodesignTabPage(QWidget* parent) : QScrollArea(parent)
{
    setObjectName("ecodesignPage");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The tab page's own background, as on the other pages.
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    clear();
}

void EcodesignTabPage::clear()
{
    // A new content widget each time: the sections differ from unit to unit.
    content_ = new QWidget;
    content_->setObjectName("ecodesignContent");
    layout_ = new QVBoxLayout(content_);
    layout_->setContentsMargins(8, 6, 8, 6);
    layout_->setSpacing(8);
    layout_->addStretch(1);
    setWidget(content_);                    // deletes the one before
    content_->setAutoFillBackground(false); // which setWidget turned on
}

void EcodesignTabPage::show(const EcodesignPage& page)
{
    clear();
    int at = 0;
    const auto add = [&](QWidget* widget) { layout_->insertWidget(at++, widget); };
    if (!page.failure.empty())
        add(line(page.failure, "ecodesignUnitFailure", content_));
    for (const EcodesignSection& section : page.sections)
        add(sectionWidget(section, content_));
    for (const auto& [text, name] : {std::pair{&page.heldLegend, "ecodesignHeldLegend"},
                                     {&page.lowGwp, "ecodesignLowGwp"},
                                     {&page.basis, "ecodesignBasis"}})
        if (!text->empty())
            add(line(*text, name, content_));
}

} // namespace kelvo::gui
