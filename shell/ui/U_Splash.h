#pragma once
#include <QWidget>

namespace tomeo {

// The picture shown while the program starts.
class TF_Splash : public QWidget
{
    Q_OBJECT
public:
    explicit TF_Splash(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace tomeo
