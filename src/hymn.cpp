#include "velmorin.h"

void Velmorin::getHymnList() {}
void Velmorin::getHymn(const QModelIndex &) {}
void Velmorin::replyHymnFinished(QNetworkReply *) {}
void Velmorin::findHymn() {}
void Velmorin::changeSearchText(const QString &) {}
void Velmorin::playSong(const HttpResponseHeader &) {}
void Velmorin::HymnFinish() {}
void Velmorin::on_pushButtonHymnPlay_clicked() {}
