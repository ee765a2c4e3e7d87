#include "JpegWriter.h"

#include "FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <jpeglib.h>

namespace tarnwick {

namespace {

// libjpeg's own error_exit ends the process; this one jumps back into
// Compress with the library's message kept.
struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void JumpBack(j_common_ptr info)
{
    auto* error = reinterpret_cast<TJpegError*>(info->err);
    (*info->err->format_message)(info, error->Message);
    std::longjmp(error->Jump, 1);
}

void KeepQuiet(j_common_ptr /*info*/) {}

// Everything Compress touches lives here, outside the frame that calls
// setjmp, so nothing it needs after a jump can have been kept in a register.
struct TCompressJob {
    const uchar* Rgb = nullptr;
    int Width = 0;
    int Height = 0;
    qsizetype BytesPerLine = 0;
    int Quality = TJpegWriter::DefaultQuality;
    jpeg_compress_struct Info{};
    TJpegError Error{};
    unsigned char* Buffer = nullptr; // malloc'd by libjpeg's memory destination
    unsigned long Size = 0;
};

// No C++ object with a destructor may live in this frame: longjmp skips them.
bool Compress(TCompressJob* job)
{
    job->Info.err = jpeg_std_error(&job->Error.Manager);
    job->Error.Manager.error_exit = JumpBack;
    job->Error.Manager.output_message = KeepQuiet;
    job->Error.Message[0] = '\0';
    if (setjmp(job->Error.Jump)) {
        jpeg_destroy_compress(&job->Info);
        return false;
    }
    jpeg_create_compress(&job->Info);
    jpeg_mem_dest(&job->Info, &job->Buffer, &job->Size);
    job->Info.image_width = static_cast<JDIMENSION>(job->Width);
    job->Info.image_height = static_cast<JDIMENSION>(job->Height);
    job->Info.input_components = 3;
    job->Info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&job->Info);
    jpeg_set_quality(&job->Info, job->Quality, TRUE);
    jpeg_start_compress(&job->Info, TRUE);
    while (job->Info.next_scanline < job->Info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(job->Rgb +
                                            static_cast<qsizetype>(job->Info.next_scanline) * job->BytesPerLine);
        jpeg_write_scanlines(&job->Info, &row, 1);
    }
    jpeg_finish_compress(&job->Info);
    jpeg_destroy_compress(&job->Info);
    return true;
}

} // namespace

TFileResult TJpegWriter::Encode(const uchar* rgb, int width, int height, qsizetype bytesPerLine, int quality)
{
    if (!rgb || width <= 0 || height <= 0)
        return TFileResult::Failed("The picture is empty.");
    if (bytesPerLine < 3 * static_cast<qsizetype>(width))
        return TFileResult::Failed("The picture's rows are shorter than its width.");
    TCompressJob job;
    job.Rgb = rgb;
    job.Width = width;
    job.Height = height;
    job.BytesPerLine = bytesPerLine;
    job.Quality = std::clamp(quality, 1, 100);
    const bool ok = Compress(&job);
    std::string jpeg;
    if (ok)
        jpeg.assign(reinterpret_cast<const char*>(job.Buffer), static_cast<std::size_t>(job.Size));
    std::free(job.Buffer);
    if (!ok)
        return TFileResult::Failed(QStringLiteral("The picture could not be compressed: %1.")
                                       .arg(QString::fromLocal8Bit(job.Error.Message))
                                       .toStdString());
    return TFileResult::Read(std::move(jpeg));
}

TFileResult TJpegWriter::Encode(const QImage& image, int quality)
{
    if (image.isNull())
        return TFileResult::Failed("The picture is empty.");
    // RGB888 rows are padded to four bytes: the rows are read through
    // bytesPerLine, never as one packed block.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    return Encode(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), quality);
}

TFileResult TJpegWriter::Write(const QImage& image, const QString& path, int quality)
{
    const TFileResult jpeg = Encode(image, quality);
    if (!jpeg)
        return jpeg;
    // The folder is the one the player chose; a folder gone since is not made again.
    return ReplaceFile(QFile::encodeName(path).toStdString(), jpeg.Bytes(), TFolders::MustExist);
}

QString TJpegWriter::FailureText(const QString& path, const TFileResult& failure)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return QStringLiteral("Unable to write to %1\n%2").arg(shown, QString::fromStdString(failure.Reason()));
}

} // namespace tarnwick
