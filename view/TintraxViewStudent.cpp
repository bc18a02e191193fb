// The view's side of a student's folder: opening it, comparing it when the
// picture is shaded, and showing the difference picture that the pictures
// room paints in place of the shaded one.
#include "view/TintraxView.h"

#include "core/stages/Scene.h"
#include "framework/FrameWnd.h"
#include "framework/Surface.h"
#include "view/MagnifiedClient.h"

#include <QFileDialog>
#include <QImage>
#include <QPainter>

void CTintraxView::OpenStudentFolder(const std::string& folder)
{
    m_student.emplace(folder);
    m_inspector.NoteStudent(&*m_student);
    if (CFrameWnd* frame = GetParentFrame())
        frame->OnUpdateFrameTitle();
}

void CTintraxView::OnMapaStudenta()
{
    const QString folder = QFileDialog::getExistingDirectory(GetSafeHwnd(), QStringLiteral("Mapa studenta"),
        m_student.has_value() ? QString::fromStdString(m_student->Folder()) : QString());
    if (!folder.isEmpty())
        OpenStudentFolder(folder.toStdString());
}

void CTintraxView::CompareStudent()
{
    const Surface* surface = ClientSurface();
    if (!m_student.has_value() || surface == nullptr || g_input == nullptr)
        return;
    m_student->Compare(*g_input, surface->Image().width(), surface->Image().height());
    if (CFrameWnd* frame = GetParentFrame())
        frame->OnUpdateFrameTitle();
}

void CTintraxView::ShowDifferencePicture()
{
    Surface* surface = ClientSurface();
    if (!m_student.has_value() || surface == nullptr || m_student->DifferencePixels() == nullptr)
        return;
    // The picture's pixels are 0xFFRRGGBB, as a 32-bit image holds them.
    const QImage difference(reinterpret_cast<const uchar*>(m_student->DifferencePixels()), m_student->Width(),
        m_student->Height(), m_student->Width() * 4, QImage::Format_RGB32);
    QImage& image = surface->BeginPainting();
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, difference);
    }
    surface->EndPainting(difference.rect());
}
