#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

namespace orb7::qt::test {

struct SeenBox {
    QString caption;
    QString text;
};

// Hands the next modal dialog of type T, once it is up, to `handle`.
template <typename T>
void onNextModal(std::function<void(T*)> handle) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->stop();
        timer->deleteLater();
        handle(dialog);
    });
    timer->start();
}

// Answers the next message box by clicking the button with `label`.
inline void answerNextBox(const QString& label, SeenBox* seen) {
    onNextModal<QMessageBox>([label, seen](QMessageBox* box) {
        if (seen) *seen = {box->windowTitle(), box->text()};
        for (QAbstractButton* b : box->buttons())
            if (b->text() == label) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << label.toStdString();
        box->reject();
    });
}

// Answers the next file dialog with `path`.
inline void answerNextFileDialog(const QString& path) {
    onNextModal<QFileDialog>([path](QFileDialog* dialog) {
        // selectFile leaves a focused name field as it stands, as if the user were typing.
        if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

}  // namespace orb7::qt::test
