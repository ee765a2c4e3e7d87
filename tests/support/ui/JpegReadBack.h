#pragma once
// Reads a JPEG file back through libjpeg for the tests: the pixels, the
// warnings the decoder raised (a truncated file decodes with a warning and
// grey pixels) and the first luminance quantiser, which tells the quality.

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

namespace tarnwick::test {

struct TJpegReadBack {
    QImage Image; // Format_RGB888; null when the file could not be read
    long Warnings = 0;
    int LumaQuantizer = 0;
    std::string Error;
};

namespace detail {
struct TReadError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};
inline void ReadJumpBack(j_common_ptr info)
{
    auto* error = reinterpret_cast<TReadError*>(info->err);
    (*info->err->format_message)(info, error->Message);
    std::longjmp(error->Jump, 1);
}
inline void ReadQuiet(j_common_ptr, int) {}

struct TReadJob {
    FILE* File = nullptr;
    jpeg_decompress_struct Info{};
    TReadError Error{};
    QImage* Image = nullptr;
    long Warnings = 0;
    int Luma = 0;
};

inline bool Decode(TReadJob* job)
{
    job->Info.err = jpeg_std_error(&job->Error.Manager);
    job->Error.Manager.error_exit = ReadJumpBack;
    job->Error.Manager.emit_message = ReadQuiet;
    if (setjmp(job->Error.Jump)) {
        jpeg_destroy_decompress(&job->Info);
        return false;
    }
    jpeg_create_decompress(&job->Info);
    jpeg_stdio_src(&job->Info, job->File);
    jpeg_read_header(&job->Info, TRUE);
    if (job->Info.quant_tbl_ptrs[0])
        job->Luma = job->Info.quant_tbl_ptrs[0]->quantval[0];
    job->Info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&job->Info);
    *job->Image = QImage(static_cast<int>(job->Info.output_width), static_cast<int>(job->Info.output_height),
                         QImage::Format_RGB888);
    while (job->Info.output_scanline < job->Info.output_height) {
        JSAMPROW row = job->Image->scanLine(static_cast<int>(job->Info.output_scanline));
        jpeg_read_scanlines(&job->Info, &row, 1);
    }
    jpeg_finish_decompress(&job->Info);
    job->Warnings = job->Error.Manager.num_warnings;
    jpeg_destroy_decompress(&job->Info);
    return true;
}
} // namespace detail

inline TJpegReadBack ReadJpeg(const QString& path)
{
    TJpegReadBack result;
    detail::TReadJob job;
    job.File = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!job.File) {
        result.Error = "cannot open";
        return result;
    }
    QImage image;
    job.Image = &image;
    const bool ok = detail::Decode(&job);
    std::fclose(job.File);
    if (!ok) {
        result.Error = job.Error.Message;
        return result;
    }
    result.Image = image;
    result.Warnings = job.Warnings;
    result.LumaQuantizer = job.Luma;
    return result;
}

// The largest difference of any channel between two pictures of one size, over `area`.
inline int MaxChannelDifference(const QImage& a, const QImage& b, QRect area)
{
    int worst = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// The mean absolute difference per channel over `area`.
inline double MeanChannelDifference(const QImage& a, const QImage& b, QRect area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * area.width() * area.height());
}

} // namespace tarnwick::test
