// What the About and Authors dialogs share: a top-level window of its own,
// kept above the main window, hidden rather than destroyed when closed, and a
// FormClose handler that runs however the user closes it.
#pragma once

#include <QWidget>

class SecondaryWindow : public QWidget {
    Q_OBJECT

public:
    explicit SecondaryWindow();

public Q_SLOTS:
    virtual void FormClose() = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool shownBefore_ = false;
};
