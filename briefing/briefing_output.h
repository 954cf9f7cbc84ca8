// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "briefing_card.h"

#include <QImage>
#include <QString>

// The briefing card as a file: a one-page PDF or a PNG picture, written whole or not at all.

// The card drawn into a picture of `size` at `dpi` dots per inch (white where nothing is drawn).
[[nodiscard]] QImage briefingImage(const BriefingCard& card, CardSize size, int dpi = 200);

// The card as the bytes of a one-page PDF (vector text, the map at 300 dpi) or of a PNG picture
// at `dpi`; empty when it cannot be made.
[[nodiscard]] QByteArray briefingPdf(const BriefingCard& card, CardSize size);
[[nodiscard]] QByteArray briefingPng(const BriefingCard& card, CardSize size, int dpi = 200);

// Writes the card to `path` as writeFileSafely does (a link, a device or a read-only file at
// `path` is refused, not written through) as a PDF page of `size` (vector text, the map at 300
// dpi). Returns an empty text, or what went wrong naming the file.
[[nodiscard]] QString writeBriefingPdf(const BriefingCard& card, CardSize size,
                                       const QString& path);
// Writes the card to `path` as a PNG picture at `dpi`. Returns as writeBriefingPdf.
[[nodiscard]] QString writeBriefingPng(const BriefingCard& card, CardSize size, const QString& path,
                                       int dpi = 200);
