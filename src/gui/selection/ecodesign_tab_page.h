#pragma once

#include <QScrollArea>

namespace kelvo
{
struct EcodesignPage;
}

class QVBoxLayout;

namespace kelvo::gui
{

// The details' tab page "Ecodesign": per application the four rating points in a table, under
// it the rated capacity, SEPR, requirement and verdict (a failing one in red, its words saying
// so), then the legend of held points, the line of the low-GWP allowance and how the figures
// were obtained. Scrolls where the window leaves it too little height.
class EcodesignTabPage : public QScrollArea
{
    Q_OBJECT
  public:
    explicit EcodesignTabPage(QWidget* parent = nullptr);

    void show(const EcodesignPage& page);
    void clear();

  private:
    QWidget* content_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
};

} // namespace kelvo::gui
