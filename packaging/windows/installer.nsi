; The Windows installer of Brix Workshop Uploader, made by scripts/package-windows.sh:
;   makensis -DVERSION=<x.y.z> -DFILES=<folder> -DOUTFILE=<setup.exe> packaging/windows/installer.nsi
; FILES holds the staged files' lists that the script writes (install-files.nsh: SetOutPath and
; File lines; uninstall-files.nsh: Delete and RMDir lines), so the uninstaller removes exactly what
; the installer put there and nothing the user added to the folder.
;
; Per user, without administrator rights: the program goes to
; %LOCALAPPDATA%\Programs\Brix Workshop Uploader, the shortcut to the user's Start menu and the
; uninstaller's entry to HKCU. The user's data (BrixWorkshopUploaderData.txt in
; %LOCALAPPDATA%\BrixWorkshopUploader and the local Workshop in %LOCALAPPDATA%\brix-steam) lives
; outside the install folder and outlives an uninstall. /S installs or uninstalls silently.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
; A dictionary larger than the program, so that the .com, the same program but for a few header
; bytes, costs next to nothing: half the size of the default 8 MB.
SetCompressorDictSize 32
RequestExecutionLevel user

!ifndef VERSION
  !define VERSION 1.0.0
!endif
!ifndef FILES
  !error "FILES must name the folder that holds install-files.nsh and uninstall-files.nsh"
!endif
!ifndef OUTFILE
  !define OUTFILE "brix-workshop-uploader-${VERSION}-setup.exe"
!endif

!define PRODUCT "Brix Workshop Uploader"
!define PUBLISHER "Brix Workshop Uploader developers"
!define PROGRAM "brix-workshop-uploader.exe"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\BrixWorkshopUploader"

Name "${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

; Explorer's properties of setup.exe: its version as four numbers.
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${__FILEDIR__}/../../app/windows/ProgramIcon.ico"
!define MUI_UNICON "${__FILEDIR__}/../../app/windows/ProgramIcon.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The program keeps its data file in the working folder when that is the program's own, so the
; shortcut and the finish page start it in the user's profile folder instead: the data file then
; goes to %LOCALAPPDATA%\BrixWorkshopUploader, which an uninstall leaves alone.
Function StartProgram
  SetOutPath "$PROFILE"
  Exec '"$INSTDIR\${PROGRAM}"'
FunctionEnd

; An earlier install (another version, or the other flavour) is removed first, by its own
; uninstaller, so that no file of it that this version no longer has stays behind unlisted.
; _?= runs the uninstaller in place and makes ExecWait wait for it.
Function RemovePreviousInstall
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
FunctionEnd

Section "Install"
  Call RemovePreviousInstall
  SetOutPath "$INSTDIR"
  !include "${FILES}/install-files.nsh"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  SetOutPath "$PROFILE"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
    SW_SHOWNORMAL "" "Publish your Brix maps to the Workshop"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\${PROGRAM}$\",0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\${UNINSTALLER}$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\${UNINSTALLER}$\" /S"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes only what the installer put there: a folder the user added files to stays, with them.
Section "Uninstall"
  Delete "${SHORTCUT}"
  !include "${FILES}/uninstall-files.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
