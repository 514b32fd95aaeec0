#include "velmorin.h"

void Velmorin::openParishList() {}
void Velmorin::getParishList(const QString &) {}
void Velmorin::getOrgNum(const QString &) {}
void Velmorin::getParishDetailInfoList(const QString &) {}
void Velmorin::getHolyPlaceList(const QString &) {}
void Velmorin::replyHolyPlaceFinished(QNetworkReply *) {}
void Velmorin::on_treeWidgetParishSearch_itemSelectionChanged() {}
void Velmorin::on_treeWidgetHolyGround_itemSelectionChanged() {}
void Velmorin::on_pushButtonParishSearch_clicked() {}
void Velmorin::on_pushButtonParishMapView_clicked() {}
