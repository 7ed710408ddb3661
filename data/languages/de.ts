<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddParticipantsForm</name>
    <message numerus="yes">
        <source>add_participant_selected_count</source>
        <translation>
            <numerusform>%1 Teilnehmer ausgewählt</numerusform>
            <numerusform>%1 Teilnehmer ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <translation>Noch keine Kontakte</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>remove_participant_accessible_name</source>
        <translation>Teilnehmer %1 entfernen</translation>
    </message>
    <message>
        <source>search_bar_search_contacts_placeholder</source>
        <translation>Kontakte suchen</translation>
    </message>
</context>
<context>
    <name>ChatMessageCore</name>
    <message>
        <source>all_reactions_label</source>
        <translation>Reaktionen</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>Die Nachricht wurde gelöscht</translation>
    </message>
</context>
<context>
    <name>EventLogCore</name>
    <message>
        <source>conference_created_event</source>
        <translation>Sie sind der Gruppe beigetreten</translation>
    </message>
    <message>
        <source>conference_created_terminated</source>
        <translation>Sie haben die Gruppe verlassen</translation>
    </message>
    <message>
        <source>conference_participant_added_event</source>
        <translation>%1 ist beigetreten</translation>
    </message>
    <message>
        <source>conference_participant_removed_event</source>
        <translation>%1 ist nicht mehr in der Unterhaltung</translation>
    </message>
    <message>
        <source>conference_participant_set_admin_event</source>
        <translation>%1 ist jetzt Administrator</translation>
    </message>
    <message>
        <source>conference_participant_unset_admin_event</source>
        <translation>%1 ist kein Administrator mehr</translation>
    </message>
    <message>
        <source>conference_subject_changed_event</source>
        <translation>Neuer Betreff: %1</translation>
    </message>
    <message>
        <source>conference_security_event</source>
        <translation>Sicherheitsstufe herabgesetzt durch %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_lifetime_changed_event</source>
        <translation>Selbstlöschende Nachrichten geändert
Ablauf: %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_enabled_event</source>
        <translation>Selbstlöschende Nachrichten aktiviert
Ablauf: %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_disabled_event</source>
        <translation>Selbstlöschende Nachrichten deaktiviert</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentCore</name>
    <message>
        <source>download_file_default_error</source>
        <translation>Fehler beim Herunterladen der Datei %1</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>popup_open_file_error_does_not_exist_message</source>
        <translation>Datei konnte nicht geöffnet werden: unbekannter Pfad %1</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentList</name>
    <message>
        <source>popup_error_title</source>
        <translation>Fehler beim Hinzufügen der Datei</translation>
    </message>
    <message>
        <source>popup_error_path_does_not_exist_message</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>popup_error_nb_files_not_found_message</source>
        <translation>%1 Dateien wurden nicht gefunden</translation>
    </message>
    <message numerus="yes">
        <source>popup_error_max_files_count_message</source>
        <translation>
            <numerusform>Sie können höchstens 12 Dateien auf einmal senden. %n Datei wurde ignoriert</numerusform>
            <numerusform>Sie können höchstens 12 Dateien auf einmal senden. %n Dateien wurden ignoriert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_error_file_too_big_message</source>
        <translation>
            <numerusform>%n Datei wurde ignoriert, da sie die Höchstgröße überschreitet. (Grenze=%2)</numerusform>
            <numerusform>%n Dateien wurden ignoriert, da sie die Höchstgröße überschreiten. (Grenze=%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_error_unsupported_file_message</source>
        <translation>Kein unterstützter MIME-Typ für: `%1`.</translation>
    </message>
    <message>
        <source>popup_error_unsupported_files_message</source>
        <translation>Kein unterstützter MIME-Typ für %1 Dateien.</translation>
    </message>
</context>
<context>
    <name>EventLogProxy</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_reply_message_not_found_error</source>
        <translation>Ursprüngliche Nachricht nicht gefunden. Sie wurde möglicherweise gelöscht</translation>
    </message>
</context>
<context>
    <name>MeetingCreationPanel</name>
    <message>
        <source>create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>meeting_failed_to_schedule_toast</source>
        <translation>Die Besprechung konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>meeting_info_created_toast</source>
        <translation>Besprechung erstellt</translation>
    </message>
    <message>
        <source>meeting_schedule_creation_in_progress</source>
        <translation>Wird erstellt…</translation>
    </message>
    <message>
        <source>meeting_schedule_duration_error_toast</source>
        <translation>Das Ende der Besprechung muss nach ihrem Beginn liegen</translation>
    </message>
    <message>
        <source>meeting_schedule_mandatory_field_not_filled_toast</source>
        <translation>Bitte geben Sie einen Titel ein und wählen Sie mindestens einen Teilnehmer</translation>
    </message>
    <message>
        <source>meeting_schedule_title</source>
        <translation>Neue Besprechung</translation>
    </message>
    <message>
        <source>back_action</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>MeetingDetail</name>
    <message>
        <source>export_conference_info_ics_tooltip</source>
        <translation>Als ICS exportieren</translation>
    </message>
    <message>
        <source>meeting_address_copied_to_clipboard_toast</source>
        <translation>Besprechungsadresse kopiert</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <translation>Besprechung löschen</translation>
    </message>
    <message>
        <source>meeting_info_join_title</source>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>meeting_info_organizer_label</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>meeting_schedule_timezone_title</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>meeting_info_edit_accessible_name</source>
        <translation>Besprechung bearbeiten</translation>
    </message>
    <message>
        <source>meeting_info_options_accessible_name</source>
        <translation>Besprechungsoptionen</translation>
    </message>
    <message>
        <source>meeting_info_copy_link_accessible_name</source>
        <translation>Besprechungslink kopieren</translation>
    </message>
</context>
<context>
    <name>MeetingEditionPanel</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>meeting_failed_to_edit_toast</source>
        <translation>Die Besprechung konnte nicht aktualisiert werden!</translation>
    </message>
    <message>
        <source>meeting_info_updated_toast</source>
        <translation>Besprechung aktualisiert</translation>
    </message>
    <message>
        <source>meeting_schedule_duration_error_toast</source>
        <translation>Das Ende der Besprechung muss nach ihrem Beginn liegen</translation>
    </message>
    <message>
        <source>meeting_schedule_edit_in_progress</source>
        <translation>Besprechung wird aktualisiert…</translation>
    </message>
    <message>
        <source>meeting_schedule_mandatory_field_not_filled_toast</source>
        <translation>Bitte geben Sie einen Titel ein und wählen Sie mindestens einen Teilnehmer</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>back_action</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>meeting_schedule_subject_accessible_name</source>
        <translation>Titel der Besprechung</translation>
    </message>
</context>
<context>
    <name>MeetingForm</name>
    <message>
        <source>day_accessible_name</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>end_time_accessible_name</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>meeting_schedule_broadcast_label</source>
        <translation>Webinar</translation>
    </message>
    <message>
        <source>meeting_schedule_description_hint</source>
        <translation>Beschreibung hinzufügen</translation>
    </message>
    <message>
        <source>meeting_schedule_meeting_label</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>meeting_schedule_send_invitations_title</source>
        <translation>Teilnehmer einladen</translation>
    </message>
    <message>
        <source>meeting_schedule_subject_hint</source>
        <translation>Titel hinzufügen</translation>
    </message>
    <message>
        <source>start_time_accessible_name</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>timezone_accessible_name</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>meeting_schedule_subject_accessible_name</source>
        <translation>Titel der Besprechung</translation>
    </message>
    <message>
        <source>remove_participant_accessible_name</source>
        <translation>Teilnehmer %1 entfernen</translation>
    </message>
</context>
<context>
    <name>MeetingListLayout</name>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>meetings_empty_list</source>
        <translation>Keine Besprechung</translation>
    </message>
    <message>
        <source>meetings_list_title</source>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>meetings_search_hint</source>
        <translation>Besprechung suchen</translation>
    </message>
    <message>
        <source>new_meeting_acccessibility_label</source>
        <translation>Neue Besprechung</translation>
    </message>
    <message>
        <source>meetings_list_today_accessible_name</source>
        <translation>Zu heute springen</translation>
    </message>
</context>
<context>
    <name>MeetingListView</name>
    <message>
        <source>meeting_info_cancelled</source>
        <translation>Besprechung abgesagt</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <translation>Besprechung löschen</translation>
    </message>
    <message>
        <source>meetings_list_no_meeting_for_today</source>
        <translation>Heute keine Besprechung</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>back_action</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_and_delete_action</source>
        <translation>Absagen und löschen</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_dialog_message</source>
        <translation>Möchten Sie diese Besprechung absagen und löschen?</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_action</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_dialog_message</source>
        <translation>Möchten Sie diese Besprechung löschen?</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_only_action</source>
        <translation>Nur löschen</translation>
    </message>
    <message>
        <source>meetings_add</source>
        <translation>Besprechung erstellen</translation>
    </message>
    <message>
        <source>meetings_list_empty</source>
        <translation>Keine Besprechung</translation>
    </message>
</context>
<context>
    <name>MeetingParticipantsPanel</name>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <translation>
            <numerusform>%1 Teilnehmer ausgewählt</numerusform>
            <numerusform>%1 Teilnehmer ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>back_action</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>UnreadNotification</name>
    <message>
        <source>unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>unread_notification_accessible_name</source>
        <translation>Benachrichtigungszähler %1: %2 ungelesen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>message_state_idle</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>message_state_in_progress</source>
        <translation>Zustellung läuft</translation>
    </message>
    <message>
        <source>message_state_delivered</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>message_state_not_delivered</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>message_state_file_transfer_error</source>
        <translation>Datei kann nicht vom Server abgerufen werden</translation>
    </message>
    <message>
        <source>message_state_file_transfer_done</source>
        <translation>Dateiübertragung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>message_state_delivered_to_user</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>message_state_displayed</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>message_state_file_transfer__in_progress</source>
        <translation>Dateiübertragung läuft</translation>
    </message>
    <message>
        <source>message_state_pending_delivery</source>
        <translation>Zustellung ausstehend</translation>
    </message>
    <message>
        <source>message_state_file_transfer_cancelling</source>
        <translation>Dateiübertragung abgebrochen</translation>
    </message>
    <message>
        <source>conference_layout_grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Aktiver Sprecher</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>media_encryption_none</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post-Quanten-ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>show_action</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>hide_action</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>mark_all_read_action</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>quit_action</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>application_description</source>
        <translation>Ein SIP-Client für Anrufe, Besprechungen und Chat.</translation>
    </message>
    <message>
        <source>command_line_arg_order</source>
        <translation>Einen Befehl über die Kommandozeile an die Anwendung senden</translation>
    </message>
    <message>
        <source>command_line_option_show_help</source>
        <translation>Diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>command_line_option_show_app_version</source>
        <translation>Version der Anwendung anzeigen</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch</source>
        <translation>Die abzurufende Orvia-Konfigurationsdatei angeben. Sie wird mit der aktuellen Konfiguration zusammengeführt.</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch_arg</source>
        <translation>URL, Pfad oder Datei</translation>
    </message>
    <message>
        <source>command_line_option_minimized</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>command_line_option_log_to_stdout</source>
        <translation>Während der Ausführung Debug-Informationen auf der Standardausgabe ausgeben</translation>
    </message>
    <message>
        <source>command_line_option_print_app_logs_only</source>
        <translation>Nur die Protokolle der Anwendung ausgeben</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_configuration_failed_message</source>
        <translation>Die Fernkonfiguration ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>remote_provisioning_dialog</source>
        <translation>Möchten Sie die Fernkonfiguration von dieser Adresse herunterladen und anwenden?</translation>
    </message>
    <message>
        <source>configuration_error_detail</source>
        <translation>nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>CoreModel</name>
    <message>
        <source>fetching_config_empty_path_failure_error_message</source>
        <translation>Der Dateipfad zum Abrufen der Konfiguration konnte nicht ermittelt werden, abbrechen</translation>
    </message>
</context>
<context>
    <name>OIDCModel</name>
    <message>
        <source>OAuthHttpServerReplyHandler is not listening</source>
        <translation>Die Anmeldung kann die Antwort des Browsers nicht empfangen: der lokale Port ist belegt</translation>
    </message>
    <message>
        <source>oidc_authentication_request_temporary_credentials_message</source>
        <translation>Temporäre Zugangsdaten werden angefordert</translation>
    </message>
    <message>
        <source>oidc_authentication_request_authorization_message</source>
        <translation>Autorisierung wird angefordert</translation>
    </message>
    <message>
        <source>oidc_authentication_request_token_message</source>
        <translation>Zugriffstoken wird angefordert</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_token_message</source>
        <translation>Zugriffstoken wird erneuert</translation>
    </message>
    <message>
        <source>oidc_authentication_request_auth_message</source>
        <translation>Autorisierung im Browser wird angefordert</translation>
    </message>
    <message>
        <source>oidc_authentication_not_authenticated_message</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>oidc_authentication_temporary_credentials_message</source>
        <translation>Temporäre Zugangsdaten erhalten</translation>
    </message>
    <message>
        <source>oidc_authentication_granted_message</source>
        <translation>Anmeldung erteilt</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_message</source>
        <translation>Token wird erneuert</translation>
    </message>
    <message>
        <source>oidc_authentication_timeout_message</source>
        <translation>Zeitüberschreitung: nicht angemeldet</translation>
    </message>
    <message>
        <source>oidc_authentication_empty_reply_error</source>
        <translation>Die OIDC-Antwort ist leer!</translation>
    </message>
    <message>
        <source>oidc_authentication_no_auth_found_in_config_error</source>
        <translation>Kein Autorisierungsendpunkt in der OpenID-Konfiguration</translation>
    </message>
    <message>
        <source>oidc_authentication_no_token_found_in_config_error</source>
        <translation>Kein Token-Endpunkt in der OpenID-Konfiguration</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_address_error</source>
        <translation>Der Anmeldeserver hat eine unsichere Adresse (kein https) angegeben</translation>
    </message>
    <message>
        <source>oidc_authentication_network_error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>oidc_authentication_server_error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>oidc_authentication_token_not_found_error</source>
        <translation>OAuth-Token nicht gefunden</translation>
    </message>
    <message>
        <source>oidc_authentication_token_secret_not_found_error</source>
        <translation>OAuth-Token-Geheimnis nicht gefunden</translation>
    </message>
    <message>
        <source>oidc_authentication_callback_not_verified_error</source>
        <translation>OAuth-Rückruf nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>main_window_core_starting</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>main_window_core_ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>information_popup_connexion_succeed_title</source>
        <translation>Verbindung erfolgreich</translation>
    </message>
    <message>
        <source>information_popup_connexion_succeed_message</source>
        <translation>Sie sind im Modus %1 angemeldet</translation>
    </message>
    <message>
        <source>interoperable</source>
        <translation>interoperabel</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_title</source>
        <translation>Anruf weitergeleitet</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_message</source>
        <translation>Ihr Gesprächspartner wurde an den gewählten Kontakt weitergeleitet</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <translation>Die Änderungen wurden gespeichert</translation>
    </message>
</context>
<context>
    <name>AbstractWindow</name>
    <message>
        <source>fps_counter</source>
        <translation>%1 BpS</translation>
    </message>
    <message>
        <source>contact_dialog_pick_phone_number_or_sip_address_title</source>
        <translation>SIP-Nummer oder -Adresse wählen</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>dialog_call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>contacts_add</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>contacts_list_empty</source>
        <translation>Noch keine Kontakte</translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <translation>Noch keine Kontakte</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>bottom_navigation_contacts_label</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>create_contact_accessible_name</source>
        <translation>Neuen Kontakt anlegen</translation>
    </message>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Kontakt suchen</translation>
    </message>
    <message>
        <source>contact_new_title</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>contact_edit_title</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>contact_dialog_delete_title</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>contact_dialog_delete_message</source>
        <translation>Dieser Kontakt wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>contact_deleted_toast</source>
        <translation>Kontakt gelöscht</translation>
    </message>
    <message>
        <source>contact_deleted_message</source>
        <translation>%1 wurde gelöscht</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>bottom_navigation_calls_label</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>open_calls_page_accessible_name</source>
        <translation>Anrufseite öffnen</translation>
    </message>
    <message>
        <source>bottom_navigation_contacts_label</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>open_contacts_page_accessible_name</source>
        <translation>Kontaktseite öffnen</translation>
    </message>
    <message>
        <source>open_conversations_page_accessible_name</source>
        <translation>Unterhaltungsseite öffnen</translation>
    </message>
    <message>
        <source>bottom_navigation_meetings_label</source>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>open_contact_page_accessible_name</source>
        <translation>Besprechungsseite öffnen</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_title</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_message</source>
        <translation>Sie haben ungespeicherte Änderungen. Wenn Sie diese Seite verlassen, gehen sie verloren. Möchten Sie sie vorher speichern?</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_do_not_save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Call in progress</source>
        <translation>Anruf läuft</translation>
    </message>
    <message>
        <source>Meeting in progress: %1</source>
        <translation>Besprechung läuft: %1</translation>
    </message>
    <message>
        <source>Call in progress: %1</source>
        <translation>Anruf läuft: %1</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
</context>
<context>
    <name>MainTopBar</name>
    <message>
        <source>searchbar_placeholder_text</source>
        <translation>Kontakt suchen, anrufen %1</translation>
    </message>
    <message>
        <source>searchbar_placeholder_text_chat_feature_enabled</source>
        <translation>oder Nachricht senden …</translation>
    </message>
    <message>
        <source>searchbar_suggestions_accessible_name</source>
        <translation>Suchvorschläge</translation>
    </message>
    <message>
        <source>main_auto_answer_enabled_accessible_name</source>
        <translation>Automatische Anrufannahme ist aktiviert</translation>
    </message>
    <message>
        <source>do_not_disturb_accessible_name</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>contact_presence_status_disable_do_not_disturb</source>
        <translation>„Nicht stören“ ausschalten</translation>
    </message>
    <message>
        <source>contact_presence_status_enable_do_not_disturb</source>
        <translation>„Nicht stören“ einschalten</translation>
    </message>
    <message>
        <source>account_list_accessible_name</source>
        <translation>Kontenliste</translation>
    </message>
    <message>
        <source>application_options_accessible_name</source>
        <translation>Anwendungsoptionen</translation>
    </message>
    <message>
        <source>drawer_menu_manage_account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>settings_title</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>recordings_title</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>help_title</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>help_quit_title</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>drawer_menu_add_account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>quit_app_question</source>
        <translation>%1 beenden?</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>no_voicemail_uri_error_message</source>
        <translation>Die Adresse der Mailbox ist nicht festgelegt.</translation>
    </message>
</context>
<context>
    <name>AccountListView</name>
    <message>
        <source>add_an_account</source>
        <translation>Konto hinzufügen</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>set_capture_device_error</source>
        <translation>Das Mikrofon kann nicht gewählt werden. Kein Gerät hat die Kennung: %1</translation>
    </message>
    <message>
        <source>set_playback_device_error</source>
        <translation>Der Lautsprecher kann nicht gewählt werden. Kein Gerät hat die Kennung: %1</translation>
    </message>
</context>
<context>
    <name>SettingsCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_locked_error</source>
        <translation>Diese Einstellung ist durch die Konfiguration gesperrt und kann nicht geändert werden: %1</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>unknown_audio_device_name</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <source>voice_recording_duration</source>
        <translation>Sprachaufnahme (%1)</translation>
    </message>
    <message>
        <source>conference_invitation</source>
        <translation>Besprechungseinladung</translation>
    </message>
    <message>
        <source>conference_invitation_updated</source>
        <translation>Besprechungsänderung</translation>
    </message>
    <message>
        <source>conference_invitation_cancelled</source>
        <translation>Besprechungsabsage</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_by_us_label</source>
        <translation>&lt;i&gt;Sie haben diese Nachricht gelöscht&lt;/i&gt;</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_label</source>
        <translation>&lt;i&gt;Diese Nachricht wurde gelöscht&lt;/i&gt;</translation>
    </message>
    <message>
        <source>call_error_uninterpretable_sip_address</source>
        <translation>Die angerufene Adresse ist keine interpretierbare SIP-Adresse: %1</translation>
    </message>
    <message>
        <source>group_call_error_no_account</source>
        <translation>Kein Standardkonto gefunden, Gruppenanruf kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>group_call_error_creation</source>
        <translation>Gruppenanruf konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>group_call_error_participants_invite</source>
        <translation>Teilnehmer konnten nicht zum Gruppenanruf eingeladen werden</translation>
    </message>
    <message>
        <source>Dummy subject</source>
        <translation>Dummy-Betreff</translation>
    </message>
    <message>
        <source>Your account is offline. Reconnect before placing a call.</source>
        <translation>Ihr Konto ist offline. Verbinden Sie es erneut, bevor Sie anrufen.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message numerus="yes">
        <source>duration_number_of_days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>information_popup_call_not_created_message</source>
        <translation>Der Anruf konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>contact_presence_status_available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>contact_presence_status_busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>contact_presence_status_do_not_disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>contact_presence_status_offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>contact_presence_status_away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message numerus="yes">
        <source>number_of_years</source>
        <translation>
            <numerusform>ein Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_month</source>
        <translation>
            <numerusform>ein Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_weeks</source>
        <translation>
            <numerusform>eine Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_days</source>
        <translation>
            <numerusform>ein Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nSeconds</source>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nMinute</source>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nHour</source>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nDay</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nWeek</source>
        <translation>
            <numerusform>%1 Woche</numerusform>
            <numerusform>%1 Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_group_call_not_created_message</source>
        <translation>Der Gruppenanruf konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>call_zrtp_token_verification_possible_characters</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_chatroom_creation_error_message</source>
        <translation>Einzelgespräch mit %1 konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>chat_error</source>
        <translation>Fehler im Chat</translation>
    </message>
    <message>
        <source>chat_message_reply_error</source>
        <translation>Auf eine ungültige Nachricht kann nicht geantwortet werden</translation>
    </message>
    <message>
        <source>chat_message_edit_error</source>
        <translation>Eine ungültige Nachricht kann nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>chat_message_forward_error</source>
        <translation>Eine ungültige Nachricht kann nicht weitergeleitet werden</translation>
    </message>
    <message>
        <source>recorder_error</source>
        <translation>Fehler beim Rekorder</translation>
    </message>
    <message>
        <source>info_popup_reply_message_error</source>
        <translation>Antwort konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>info_popup_edited_message_error</source>
        <translation>Bearbeitete Nachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>info_popup_forward_message_error</source>
        <translation>Nachricht konnte nicht weitergeleitet werden: %1</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_error_message</source>
        <translation>Sprachnachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>info_popup_send_reply_message_error_message</source>
        <translation>Antwort konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>info_popup_send_edited_message_error_message</source>
        <translation>Bearbeitete Nachricht konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>info_popup_send_forward_message_error_message</source>
        <translation>Weitergeleitete Nachricht konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_sending_error_message</source>
        <translation>Nachricht aus der Aufnahme konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>NumericPad</name>
    <message>
        <source>numpad_longpress_accessible_name</source>
        <translation>%1 lange drücken %2</translation>
    </message>
    <message>
        <source>call_accessible_name</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>erase_accessible_name</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>show_accessible_name</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>hide_accessible_name</source>
        <translation>%1 verbergen</translation>
    </message>
    <message>
        <source>textfield_custom_button_accessible_name</source>
        <translation>Schaltfläche %1 in %2</translation>
    </message>
</context>
<context>
    <name>DecoratedTextField</name>
    <message>
        <source>textfield_error_message_cannot_be_empty</source>
        <translation>darf nicht leer sein</translation>
    </message>
    <message>
        <source>textfield_error_message_unknown_format</source>
        <translation>Unbekanntes Format</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Open dialer</source>
        <translation>Wähltastatur öffnen</translation>
    </message>
    <message>
        <source>search_bar_accessible_name</source>
        <translation>Suchleiste: %1</translation>
    </message>
    <message>
        <source>clear_text_input_acccessibility_label</source>
        <translation>Eingegebenen Text löschen</translation>
    </message>
</context>
<context>
    <name>PhoneNumberInput</name>
    <message>
        <source>prefix_phone_number_accessible_name</source>
        <translation>%1 Vorwahl</translation>
    </message>
    <message>
        <source>number_phone_number_accessible_name</source>
        <translation>%1 Rufnummer</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <source>combobox_with_value_accessible_name</source>
        <translation>%1 aktueller Wert %2</translation>
    </message>
</context>
<context>
    <name>AccountModel</name>
    <message>
        <source>set_account_params_failed_error_message</source>
        <translation>Die Kontoeinstellungen können nicht geändert werden</translation>
    </message>
    <message>
        <source>set_conference_factory_address_failed_error_message</source>
        <translation>Die Adresse des Konversationsservers kann nicht gesetzt werden, aus %1 lässt sich keine Adresse bilden</translation>
    </message>
    <message>
        <source>set_audio_conference_factory_address_failed_error_message</source>
        <translation>Die Adresse des Besprechungsservers kann nicht gesetzt werden, aus %1 lässt sich keine Adresse bilden</translation>
    </message>
    <message>
        <source>set_voicemail_address_failed_error_message</source>
        <translation>Die Adresse der Mailbox kann nicht gesetzt werden, aus %1 lässt sich keine Adresse bilden</translation>
    </message>
    <message>
        <source>set_mwi_server_address_failed_error_message</source>
        <translation>Die Adresse des Mailbox-Servers kann nicht gesetzt werden, aus %1 lässt sich keine Adresse bilden</translation>
    </message>
    <message>
        <source>set_server_address_failed_error_message</source>
        <translation>Die Serveradresse kann nicht gesetzt werden, aus %1 lässt sich keine Adresse bilden</translation>
    </message>
    <message>
        <source>set_outbound_proxy_uri_failed_error_message</source>
        <translation>Der ausgehende Proxy kann aus der Adresse %1 nicht gesetzt werden. Sie muss die Form sip:Host:&lt;Port&gt;;transport=&lt;Transport&gt; haben (:&lt;Port&gt; ist optional)</translation>
    </message>
</context>
<context>
    <name>AccountDeviceList</name>
    <message>
        <source>manage_account_no_device_found_error_message</source>
        <translation>Fehler beim Abrufen der Geräte : %1</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>assistant_register_phone_number_invalid</source>
        <translation>Ungültige Telefonnummer</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>assistant_already_have_an_account</source>
        <translation>Schon ein Konto?</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>assistant_account_register_with_phone_number</source>
        <translation>Mit einer Telefonnummer registrieren</translation>
    </message>
    <message>
        <source>assistant_account_register_with_email</source>
        <translation>Mit E-Mail registrieren</translation>
    </message>
    <message>
        <source>username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>phone_number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>assistant_account_register_password_confirmation</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 erforderlich</translation>
    </message>
    <message>
        <source>assistant_dialog_cgu_and_privacy_policy_message</source>
        <translation>Ich akzeptiere die %1 und die %2</translation>
    </message>
    <message>
        <source>assistant_dialog_general_terms_label</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>assistant_dialog_privacy_policy_label</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>assistant_account_create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_username_error</source>
        <translation>Bitte einen Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_password_error</source>
        <translation>Bitte ein Passwort eingeben</translation>
    </message>
    <message>
        <source>assistant_account_create_confirm_password_error</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_number_error</source>
        <translation>Bitte eine Telefonnummer eingeben</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_email_error</source>
        <translation>Bitte eine E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_title</source>
        <translation>Bestätigung per Telefonnummer nicht verfügbar</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_text</source>
        <translation>Die Bestätigung per Telefonnummer ist nicht verfügbar, bitte das Konto mit einer E-Mail-Adresse erstellen</translation>
    </message>
    <message>
        <source>register_with_email_button</source>
        <translation>Mit einer E-Mail registrieren</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>assistant_register_browser_step_timeout</source>
        <translation>Die Bestätigung im Webbrowser wurde nicht rechtzeitig abgeschlossen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>assistant_register_no_sip_address</source>
        <translation>Der Kontodienst hat die Adresse des neuen Kontos nicht geliefert</translation>
    </message>
    <message>
        <source>assistant_account_login_already_connected_error</source>
        <translation>Das Konto ist bereits verbunden</translation>
    </message>
    <message>
        <source>assistant_account_login_address_configuration_error</source>
        <translation>Adresse kann nicht eingerichtet werden: `%1`.</translation>
    </message>
    <message>
        <source>assistant_account_login_params_configuration_error</source>
        <translation>Die Kontoeinstellungen können nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>assistant_account_add_error</source>
        <translation>Das Konto kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>assistant_account_login_forbidden_error</source>
        <translation>Benutzername und Passwort stimmen nicht überein</translation>
    </message>
    <message>
        <source>assistant_account_login_error</source>
        <translation>Fehler beim Verbinden</translation>
    </message>
    <message>
        <source>Enter a valid SIP server address, for example sip.example.org:5060 or sips:sip.example.org:5061.</source>
        <translation>Geben Sie eine gültige SIP-Serveradresse ein, zum Beispiel sip.example.org:5060 oder sips:sip.example.org:5061.</translation>
    </message>
</context>
<context>
    <name>AccountCore</name>
    <message>
        <source>drawer_menu_account_connection_status_cleared</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_progress</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_refreshing</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>manage_account_status_cleared_summary</source>
        <translation>Konto deaktiviert, Sie erhalten weder Anrufe noch Nachrichten.</translation>
    </message>
    <message>
        <source>manage_account_status_connected_summary</source>
        <translation>Sie sind online und erreichbar.</translation>
    </message>
    <message>
        <source>manage_account_status_failed_summary</source>
        <translation>Verbindungsfehler, prüfen Sie Ihre Einstellungen.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>default_account_connection_state_error_toast</source>
        <translation>Fehler beim Verbinden</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>assistant_login_third_party_sip_account_title</source>
        <translation>SIP-Konto eines Drittanbieters</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning</source>
        <translation>Fernkonfiguration</translation>
    </message>
    <message>
        <source>assistant_login_download_remote_config</source>
        <translation>Fernkonfiguration herunterladen</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning_url</source>
        <translation>Bitte den erhaltenen Konfigurationslink eingeben:</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <translation>Link zur Fernkonfiguration</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>validate</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Connection timed out. Check the server address and try again.</source>
        <translation>Zeitüberschreitung beim Verbinden. Prüfen Sie die Serveradresse und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>utils</name>
    <message>
        <source>codec_install</source>
        <translation>Codec-Installation</translation>
    </message>
    <message>
        <source>download_codec</source>
        <translation>Codec %1 (%2) herunterladen?</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_codec_install_success_text</source>
        <translation>Der Codec wurde erfolgreich installiert.</translation>
    </message>
    <message>
        <source>information_popup_codec_install_error_text</source>
        <translation>Der Codec konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>information_popup_codec_save_error_text</source>
        <translation>Der Codec konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>information_popup_codec_download_error_text</source>
        <translation>Der Codec konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>loading_popup_codec_install_progress</source>
        <translation>Download läuft…</translation>
    </message>
</context>
<context>
    <name>FriendCore</name>
    <message>
        <source>sip_address</source>
        <translation>SIP-Adresse</translation>
    </message>
    <message>
        <source>device_id</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_invalid_address_message</source>
        <translation>Ungültige Adresse</translation>
    </message>
    <message>
        <source>information_popup_contact_not_saved_message</source>
        <translation>Der Kontakt konnte nicht gespeichert werden. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MagicSearchList</name>
    <message>
        <source>device_id</source>
        <translation>Telefon</translation>
    </message>
</context>
<context>
    <name>PopupButton</name>
    <message>
        <source>open_popup_panel_accessible_name</source>
        <translation>Menü %1 öffnen</translation>
    </message>
    <message>
        <source>close_popup_panel_accessible_name</source>
        <translation>Menü %1 schließen</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>call_error_no_response_toast</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>call_error_forbidden_resource_toast</source>
        <translation>403 : Verbotene Ressource</translation>
    </message>
    <message>
        <source>call_error_user_declined_toast</source>
        <translation>Der Benutzer hat den Anruf abgelehnt</translation>
    </message>
    <message>
        <source>call_error_user_not_found_toast</source>
        <translation>Der Benutzer wurde nicht gefunden</translation>
    </message>
    <message>
        <source>call_error_not_answered_toast</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>call_error_user_busy_toast</source>
        <translation>Der Benutzer ist beschäftigt</translation>
    </message>
    <message>
        <source>call_error_io_error_toast</source>
        <translation>Dienst nicht verfügbar oder Netzwerkfehler</translation>
    </message>
    <message>
        <source>call_error_do_not_disturb_toast</source>
        <translation>Der Benutzer möchte nicht gestört werden</translation>
    </message>
    <message>
        <source>call_error_incompatible_media_params_toast</source>
        <translation>Der Benutzer kann Ihren Anruf nicht annehmen</translation>
    </message>
    <message>
        <source>call_error_temporarily_unavailable_toast</source>
        <translation>Vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>call_error_server_timeout_toast</source>
        <translation>Zeitüberschreitung des Servers</translation>
    </message>
</context>
<context>
    <name>CallCore</name>
    <message>
        <source>call_record_end_message</source>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>call_record_saved_in_file_message</source>
        <translation>Die Aufnahme wurde in der Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>call_record_start_failed_message</source>
        <translation>Die Aufnahme konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>call_video_source_failed_message</source>
        <translation>Das Video wurde angehalten: %1</translation>
    </message>
    <message>
        <source>media_encryption_none</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_zrtp</source>
        <translation>ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post-Quanten-ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
    <message>
        <source>call_stats_codec_label</source>
        <translation>Codec: %1 / %2 kHz</translation>
    </message>
    <message>
        <source>call_stats_bandwidth_label</source>
        <translation>Bandbreite: %1 %2 kbit/s %3 %4 kbit/s</translation>
    </message>
    <message>
        <source>call_stats_loss_rate_label</source>
        <translation>Verlustrate: %1% %2%</translation>
    </message>
    <message>
        <source>call_stats_jitter_buffer_label</source>
        <translation>Jitter-Puffer: %1 ms</translation>
    </message>
    <message>
        <source>call_stats_resolution_label</source>
        <translation>Videoauflösung: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>call_stats_fps_label</source>
        <translation>FPS: %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>remote_group_call</source>
        <translation>Remote-Gruppenanruf</translation>
    </message>
    <message>
        <source>local_group_call</source>
        <translation>Lokaler Gruppenanruf</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_merge_calls_failed_message</source>
        <translation>Zusammenführen der Anrufe fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>new_call_alert_accessible_name</source>
        <translation>Neuer Anruf von %1</translation>
    </message>
    <message>
        <source>new_message_alert_accessible_name</source>
        <translation>Neue Nachricht im Chat %1</translation>
    </message>
    <message>
        <source>new_voice_message</source>
        <translation>Sprachnachricht empfangen!</translation>
    </message>
    <message>
        <source>new_file_message</source>
        <translation>Datei empfangen!</translation>
    </message>
    <message>
        <source>new_chat_room_message</source>
        <translation>Neue Nachricht empfangen!</translation>
    </message>
    <message>
        <source>new_chat_room_messages</source>
        <translation>Neue Nachrichten erhalten!</translation>
    </message>
</context>
<context>
    <name>NotificationBackend</name>
    <message>
        <source>incoming_call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>accept_button</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>decline_button</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>PresenceNoteLayout</name>
    <message>
        <source>contact_presence_note_title</source>
        <translation>Benutzerdefinierte Nachricht</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>contact_presence_reset_status</source>
        <translation>Status zurücksetzen</translation>
    </message>
    <message>
        <source>contact_presence_custom_status</source>
        <translation>Benutzerdefinierter Status</translation>
    </message>
    <message>
        <source>contact_presence_button_set_custom_status</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>contact_presence_button_edit_custom_status</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>contact_presence_button_delete_custom_status</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PresenceSetCustomStatus</name>
    <message>
        <source>contact_presence_button_set_custom_status_title</source>
        <translation>Benutzerdefinierte Statusnachricht festlegen</translation>
    </message>
    <message>
        <source>contact_presence_button_save_custom_status</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Voicemail</name>
    <message>
        <source>voicemail_accessible_name</source>
        <translation>Mailbox</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_voicemail_address_undefined_message</source>
        <translation>Die Adresse der Mailbox ist nicht festgelegt.</translation>
    </message>
    <message>
        <source>account_settings_name_accessible_name</source>
        <translation>Kontoeinstellungen von %1</translation>
    </message>
    <message>
        <source>account_picture_accessible_name</source>
        <translation>Bild von %1 ändern</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>dialog_confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InformationPopup</name>
    <message>
        <source>information_popup_close_accessible_name</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LoadingPopup</name>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NumericPadPopup</name>
    <message>
        <source>numeric_pad_accessible_name</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>close_numeric_pad_accessible_name</source>
        <translation>Ziffernblock schließen</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>account_settings_dialog_invalid_password_title</source>
        <translation>Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>account_settings_dialog_invalid_password_message</source>
        <translation>Die Anmeldung für das Konto %1 ist fehlgeschlagen. Sie können Ihr Passwort erneut eingeben oder Ihre Kontoeinstellungen prüfen.</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 erforderlich</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <translation>Bitte geben Sie ein Passwort ein</translation>
    </message>
</context>
<context>
    <name>ZrtpAuthenticationDialog</name>
    <message>
        <source>call_dialog_zrtp_validate_trust_title</source>
        <translation>Sicherheitsprüfung</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_message</source>
        <translation>Um die Verschlüsselung sicherzustellen, müssen wir das Gerät Ihres Kontakts authentifizieren. Bitte tauschen Sie Ihre Codes aus:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_warning_message</source>
        <translation>Um die Verschlüsselung sicherzustellen, müssen wir das Gerät Ihres Kontakts erneut authentifizieren. Tauschen Sie Ihre Codes aus:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_local_code_label</source>
        <translation>Ihr Code:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_remote_code_label</source>
        <translation>Entsprechender Code:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match</source>
        <translation>Keine Übereinstimmung</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match_text</source>
        <translation>Der angegebene Code stimmt nicht überein.</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_security_alert_message</source>
        <translation>Die Vertraulichkeit Ihres Anrufs könnte gefährdet sein!</translation>
    </message>
    <message>
        <source>call_action_hang_up</source>
        <translation>Auflegen</translation>
    </message>
</context>
<context>
    <name>NotificationReceivedCall</name>
    <message>
        <source>call_audio_incoming</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>dialog_accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>dialog_deny</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>LoginLayout</name>
    <message>
        <source>help_about_title</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About Orvia</source>
        <translation>Über Orvia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 erforderlich</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_username</source>
        <translation>Bitte einen Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <translation>Bitte ein Passwort eingeben</translation>
    </message>
    <message>
        <source>assistant_forgotten_password</source>
        <translation>Passwort vergessen?</translation>
    </message>
</context>
<context>
    <name>RegisterCheckingPage</name>
    <message>
        <source>return_accessible_name</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>confirm_register_title</source>
        <translation>Registrieren | %1 bestätigen</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>phone_number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_explanation</source>
        <translation>Wir haben Ihnen einen Bestätigungscode an Ihre %1 %2 gesendet&lt;br&gt;Bitte unten eingeben</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_did_not_receive_code</source>
        <translation>Keinen Code erhalten?</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_resend_code</source>
        <translation>Code erneut senden</translation>
    </message>
</context>
<context>
    <name>SecurityModePage</name>
    <message>
        <source>manage_account_choose_mode_title</source>
        <translation>Wählen Sie Ihren Modus</translation>
    </message>
    <message>
        <source>manage_account_choose_mode_message</source>
        <translation>Sie können den Modus später ändern.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_title</source>
        <translation>Ende-zu-Ende-Verschlüsselung</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_summary</source>
        <translation>Dieser Modus garantiert die Vertraulichkeit all Ihrer Kommunikation. Unsere Ende-zu-Ende-Verschlüsselung sorgt für höchste Sicherheit all Ihrer Kommunikation.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_title</source>
        <translation>Interoperabel</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_summary</source>
        <translation>Mit diesem Modus nutzen Sie alle Funktionen von Orvia und bleiben mit jedem anderen SIP-Dienst interoperabel.</translation>
    </message>
    <message>
        <source>dialog_continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>welcome_page_title</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>welcome_page_subtitle</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>welcome_carousel_skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>welcome_page_1_message</source>
        <translation>Eine &lt;b&gt;sichere&lt;/b&gt;,&lt;br&gt; &lt;b&gt;quelloffene&lt;/b&gt; und &lt;b&gt;unabhängige&lt;/b&gt; Kommunikationsanwendung.</translation>
    </message>
    <message>
        <source>welcome_page_2_title</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>welcome_page_2_message</source>
        <translation>Ihre Kommunikation ist sicher dank &lt;br&gt;&lt;b&gt;Ende-zu-Ende-Verschlüsselung&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>welcome_page_3_title</source>
        <translation>Open Source</translation>
    </message>
    <message>
        <source>welcome_page_3_message</source>
        <translation>Eine quelloffene Anwendung und ein &lt;b&gt;kostenloser Dienst&lt;/b&gt; &lt;br&gt;für &lt;b&gt;alle&lt;/b&gt;</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentModel</name>
    <message>
        <source>download_error_object_doesnt_exist</source>
        <translation>Interner Fehler: Die zu diesem Inhalt gehörende Nachricht existiert nicht mehr!</translation>
    </message>
    <message>
        <source>download_file_server_error</source>
        <translation>Fehler beim Herunterladen des Inhalts: %1</translation>
    </message>
    <message>
        <source>download_file_error_no_safe_file_path</source>
        <translation>Kein sicherer Dateipfad möglich für: %1</translation>
    </message>
    <message>
        <source>download_file_error_file_transfer_unavailable</source>
        <translation>Diese Datei wurde bereits heruntergeladen und liegt nicht mehr auf dem Server. Ihr Gegenüber muss sie erneut senden, wenn Sie sie erhalten möchten</translation>
    </message>
    <message>
        <source>download_file_error_null_name</source>
        <translation>Der Inhalt hat keinen Namen und kann nicht heruntergeladen werden!</translation>
    </message>
    <message>
        <source>download_file_error_unable_to_download</source>
        <translation>Die Datei von %1 kann nicht heruntergeladen werden</translation>
    </message>
</context>
<context>
    <name>ChatCore</name>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>info_toast_deleted_message_history</source>
        <translation>Der Nachrichtenverlauf wurde gelöscht</translation>
    </message>
</context>
<context>
    <name>SsoWaitingPage</name>
    <message>
        <source>oidc_connection_waiting_message</source>
        <translation>Verbindung zur Einmalanmeldung auf der Webseite wird versucht ...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CliModel</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_cli_unsupported_scheme_message</source>
        <translation>Keine gültige URI: `%1`. Nicht unterstütztes Schema: `%2`.</translation>
    </message>
</context>
<context>
    <name>DebugSettingsPlaceholder</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>About Orvia</source>
        <translation>Über Orvia</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>View local logs or contact Orvia for help.</source>
        <translation>Lokale Protokolle ansehen oder Orvia um Hilfe bitten.</translation>
    </message>
    <message>
        <source>Orvia diagnostics</source>
        <translation>Orvia-Diagnose</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Light theme</source>
        <translation>Helles Design</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Dunkles Design</translation>
    </message>
</context>
<context>
    <name>OrviaAboutContent</name>
    <message>
        <source>Your business phone, wherever you work.</source>
        <translation>Ihr Geschäftstelefon, wo immer Sie arbeiten.</translation>
    </message>
    <message>
        <source>Calls, messages and your team in one simple workspace. Connect Orvia to your company's phone system and keep your business conversations together.</source>
        <translation>Anrufe, Nachrichten und Ihr Team an einem einfachen Arbeitsplatz. Verbinden Sie Orvia mit der Telefonanlage Ihres Unternehmens und halten Sie Ihre geschäftlichen Gespräche beisammen.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Besuchen Sie</translation>
    </message>
    <message>
        <source>Contact Orvia</source>
        <translation>Orvia kontaktieren</translation>
    </message>
    <message>
        <source>Call Orvia</source>
        <translation>Orvia anrufen</translation>
    </message>
    <message>
        <source>Email Orvia</source>
        <translation>E-Mail an Orvia</translation>
    </message>
    <message>
        <source>Software licenses</source>
        <translation>Softwarelizenzen</translation>
    </message>
</context>
<context>
    <name>SIPLoginPage</name>
    <message>
        <source>Your work phone.
Wherever you work.</source>
        <translation>Ihr Arbeitstelefon.
Wo immer Sie arbeiten.</translation>
    </message>
    <message>
        <source>Call extensions and customers</source>
        <translation>Nebenstellen und Kunden anrufen</translation>
    </message>
    <message>
        <source>Keep team conversations together</source>
        <translation>Team-Gespräche an einem Ort</translation>
    </message>
    <message>
        <source>Reach your contacts quickly</source>
        <translation>Kontakte schnell erreichen</translation>
    </message>
    <message>
        <source>Connect your work phone</source>
        <translation>Arbeitstelefon verbinden</translation>
    </message>
    <message>
        <source>Enter the account details from your phone system administrator.</source>
        <translation>Geben Sie die Kontodaten ein, die Sie vom Administrator Ihrer Telefonanlage erhalten haben.</translation>
    </message>
    <message>
        <source>Extension or SIP username</source>
        <translation>Nebenstelle oder SIP-Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Use a hostname or IP address, with a port if provided.</source>
        <translation>Hostname oder IP-Adresse, mit Port, falls angegeben.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Hide connection options</source>
        <translation>Verbindungsoptionen ausblenden</translation>
    </message>
    <message>
        <source>Connection options</source>
        <translation>Verbindungsoptionen</translation>
    </message>
    <message>
        <source>Transport, display name and optional server settings</source>
        <translation>Transport, Anzeigename und optionale Servereinstellungen</translation>
    </message>
    <message>
        <source>Only change these if your administrator asks.</source>
        <translation>Ändern Sie diese nur, wenn Ihr Administrator Sie darum bittet.</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
    </message>
    <message>
        <source>Display name (optional)</source>
        <translation>Anzeigename (optional)</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Authentication ID (if different)</source>
        <translation>Authentifizierungs-ID (falls abweichend)</translation>
    </message>
    <message>
        <source>Authentication ID</source>
        <translation>Authentifizierungs-ID</translation>
    </message>
    <message>
        <source>Registrar URI (optional)</source>
        <translation>Registrar-URI (optional)</translation>
    </message>
    <message>
        <source>Registrar URI</source>
        <translation>Registrar-URI</translation>
    </message>
    <message>
        <source>Outbound proxy (optional)</source>
        <translation>Ausgehender Proxy (optional)</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Ausgehender Proxy</translation>
    </message>
    <message>
        <source>Connecting to your phone system</source>
        <translation>Verbindung mit Ihrer Telefonanlage wird hergestellt</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back to Orvia</source>
        <translation>Zurück zu Orvia</translation>
    </message>
    <message>
        <source>Enter your phone system's server address.</source>
        <translation>Geben Sie die Serveradresse Ihrer Telefonanlage ein.</translation>
    </message>
    <message>
        <source>Use at most 256 characters.</source>
        <translation>Verwenden Sie höchstens 256 Zeichen.</translation>
    </message>
    <message>
        <source>The server address cannot contain spaces.</source>
        <translation>Die Serveradresse darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The port must be a number from 0 to 65535.</source>
        <translation>Der Port muss eine Zahl von 0 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Enter a valid SIP server address, for example sip.example.org:5060 or sips:sip.example.org:5061.</source>
        <translation>Geben Sie eine gültige SIP-Serveradresse ein, zum Beispiel sip.example.org:5060 oder sips:sip.example.org:5061.</translation>
    </message>
    <message>
        <source>Enter your extension or SIP username.</source>
        <translation>Geben Sie Ihre Nebenstelle oder Ihren SIP-Benutzernamen ein.</translation>
    </message>
    <message>
        <source>The username cannot contain spaces.</source>
        <translation>Der Benutzername darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Enter the username alone, without a scheme or a port.</source>
        <translation>Geben Sie nur den Benutzernamen ein, ohne Schema und Port.</translation>
    </message>
    <message>
        <source>The username can hold only Latin letters, digits and signs such as - _ . +</source>
        <translation>Der Benutzername darf nur lateinische Buchstaben, Ziffern und Zeichen wie - _ . + enthalten</translation>
    </message>
    <message>
        <source>Enter your account password.</source>
        <translation>Geben Sie das Passwort Ihres Kontos ein.</translation>
    </message>
    <message>
        <source>The password cannot contain line breaks.</source>
        <translation>Das Passwort darf keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>The display name cannot contain line breaks.</source>
        <translation>Der Anzeigename darf keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>The authentication ID cannot contain spaces.</source>
        <translation>Die Authentifizierungs-ID darf keine Leerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensesDialog</name>
    <message>
        <source>Branding, design and modifications: Copyright © 2026 Orvia.</source>
        <translation>Marke, Gestaltung und Änderungen: Copyright © 2026 Orvia.</translation>
    </message>
    <message>
        <source>This application includes Vantrope Desktop and related components.</source>
        <translation>Diese Anwendung enthält Vantrope Desktop und zugehörige Komponenten.</translation>
    </message>
    <message>
        <source>Vantrope Desktop: Copyright © the Vantrope Desktop authors.</source>
        <translation>Vantrope Desktop: Copyright © die Autoren von Vantrope Desktop.</translation>
    </message>
    <message>
        <source>The Qt libraries are Copyright © The Qt Company Ltd. and other contributors.</source>
        <translation>Die Qt-Bibliotheken: Copyright © The Qt Company Ltd. und weitere Mitwirkende.</translation>
    </message>
    <message>
        <source>These components keep their own GNU GPL and LGPL notices and the notices of the other parties whose work they contain.</source>
        <translation>Diese Komponenten behalten ihre eigenen Hinweise zur GNU GPL und LGPL sowie die Hinweise der Dritten, deren Arbeit sie enthalten.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.</source>
        <translation>Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Dieses Programm wird in der Hoffnung verbreitet, dass es nützlich sein wird, jedoch OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTFÄHIGKEIT oder EIGNUNG FÜR EINEN BESTIMMTEN ZWECK.</translation>
    </message>
    <message>
        <source>Software licenses</source>
        <translation>Softwarelizenzen</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Quellcode</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VoicemailIndicator</name>
    <message>
        <source>Voicemail</source>
        <translation>Mailbox</translation>
    </message>
</context>
<context>
    <name>OrviaConnectionChip</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>SoundPlayerModel</name>
    <message>
        <source>sound_player_open_error</source>
        <translation>Öffnen nicht möglich: `%1`</translation>
    </message>
    <message>
        <source>sound_player_play_error</source>
        <translation>Wiedergabe von %1 nicht möglich</translation>
    </message>
    <message>
        <source>sound_player_pause_error</source>
        <translation>Pausieren nicht möglich</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>record_list_title</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>record_list_search_hint</source>
        <translation>Aufnahme suchen</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>record_list_empty</source>
        <translation>Keine Aufnahme</translation>
    </message>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <translation>Zurück zum vorherigen Menü</translation>
    </message>
    <message>
        <source>record_export_accessible_name</source>
        <translation>Aufnahme exportieren</translation>
    </message>
    <message>
        <source>record_delete_accessible_name</source>
        <translation>Aufnahme löschen</translation>
    </message>
    <message>
        <source>record_delete_confirmation_message</source>
        <translation>Möchten Sie diese Aufnahme wirklich löschen?</translation>
    </message>
    <message>
        <source>record_export_error</source>
        <translation>Die Aufnahme konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>record_delete_error</source>
        <translation>Die Aufnahme konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>CallSettingsPanel</name>
    <message>
        <source>close_name_panel_accessible_button</source>
        <translation>Bereich %1 schließen</translation>
    </message>
</context>
<context>
    <name>CallListView</name>
    <message>
        <source>meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>paused_call_or_meeting</source>
        <translation>%1 gehalten</translation>
    </message>
    <message>
        <source>ongoing_call_or_meeting</source>
        <translation>Laufend: %1</translation>
    </message>
    <message>
        <source>transfer_call_name_accessible_name</source>
        <translation>Anruf %1 weiterleiten</translation>
    </message>
    <message>
        <source>resume_call_name_accessible_name</source>
        <translation>Anruf %1 fortsetzen</translation>
    </message>
    <message>
        <source>pause_call_name_accessible_name</source>
        <translation>Anruf %1 halten</translation>
    </message>
    <message>
        <source>end_call_name_accessible_name</source>
        <translation>Anruf %1 beenden</translation>
    </message>
</context>
<context>
    <name>CallStatistics</name>
    <message>
        <source>call_stats_audio_title</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>call_stats_video_title</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>EncryptionSettings</name>
    <message>
        <source>call_stats_media_encryption_title</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>call_stats_media_encryption</source>
        <translation>Medienverschlüsselung: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_cipher_algo</source>
        <translation>Verschlüsselungsalgorithmus: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_key_agreement_algo</source>
        <translation>Schlüsselaustauschalgorithmus: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_hash_algo</source>
        <translation>Hash-Algorithmus: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_auth_tag_algo</source>
        <translation>Authentifizierungsalgorithmus: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_sas_algo</source>
        <translation>SAS-Algorithmus: %1</translation>
    </message>
    <message>
        <source>call_zrtp_validation_button_label</source>
        <translation>Verschlüsselung prüfen</translation>
    </message>
</context>
<context>
    <name>MultimediaSettings</name>
    <message>
        <source>multimedia_settings_ringer_title</source>
        <translation>Klingelton - Eingehende Anrufe</translation>
    </message>
    <message>
        <source>multimedia_settings_speaker_title</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_title</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>multimedia_settings_camera_title</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>choose_something_accessible_name</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>device_volume_accessible_name</source>
        <translation>Lautstärke %1</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_level_accessible_name</source>
        <translation>Mikrofonpegel</translation>
    </message>
</context>
<context>
    <name>WaitingRoom</name>
    <message>
        <source>multimedia_settings_camera_title</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_title</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>multimedia_settings_speaker_title</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>meeting_waiting_room_title</source>
        <translation>Beitreten:</translation>
    </message>
    <message>
        <source>meeting_waiting_room_join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_title</source>
        <translation>Verbindung zur Besprechung</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_subtitle</source>
        <translation>Sie treten der Besprechung in wenigen Augenblicken bei...</translation>
    </message>
</context>
<context>
    <name>CallsWindow</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>conference_error_empty_uri</source>
        <translation>Die Besprechung konnte wegen eines Adressfehlers nicht starten.</translation>
    </message>
    <message>
        <source>call_transfer_in_progress_toast</source>
        <translation>Weiterleitung läuft, bitte warten</translation>
    </message>
    <message>
        <source>call_transfer_failed_toast</source>
        <translation>Weiterleitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>call_close_window_dialog_title</source>
        <translation>Alle laufenden Anrufe beenden?</translation>
    </message>
    <message>
        <source>call_close_window_dialog_message</source>
        <translation>Das Fenster wird geschlossen. Dadurch werden alle laufenden Anrufe beendet.</translation>
    </message>
    <message>
        <source>call_can_be_trusted_toast</source>
        <translation>Gerät vertrauenswürdig</translation>
    </message>
</context>
<context>
    <name>CallsWindowCallListPage</name>
    <message>
        <source>Merger tous les appels</source>
        <translation>Alle Anrufe zusammenführen</translation>
    </message>
    <message>
        <source>call_list_options_accessible_name</source>
        <translation>Optionen der Anrufliste</translation>
    </message>
</context>
<context>
    <name>CallsWindowControlBar</name>
    <message>
        <source>call_action_accept_call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <source>call_action_end_call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>call_action_resume_call</source>
        <translation>Anruf fortsetzen</translation>
    </message>
    <message>
        <source>call_action_pause_call</source>
        <translation>Anruf halten</translation>
    </message>
    <message>
        <source>call_action_transfer_call</source>
        <translation>Anruf weiterleiten</translation>
    </message>
    <message>
        <source>call_action_start_new_call_hint</source>
        <translation>Neuen Anruf starten</translation>
    </message>
    <message>
        <source>call_display_call_list_hint</source>
        <translation>Anrufliste anzeigen</translation>
    </message>
    <message>
        <source>call_deactivate_video_hint</source>
        <translation>Video ausschalten</translation>
    </message>
    <message>
        <source>call_activate_video_hint</source>
        <translation>Video aktivieren</translation>
    </message>
    <message>
        <source>call_activate_microphone</source>
        <translation>Mikrofon aktivieren</translation>
    </message>
    <message>
        <source>call_deactivate_microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>call_share_screen_hint</source>
        <translation>Bildschirm teilen…</translation>
    </message>
    <message>
        <source>call_open_chat_hint</source>
        <translation>Unterhaltung öffnen…</translation>
    </message>
    <message>
        <source>call_manage_participants_hint</source>
        <translation>Teilnehmer verwalten</translation>
    </message>
    <message>
        <source>call_more_options_hint</source>
        <translation>Weitere Optionen…</translation>
    </message>
    <message>
        <source>call_action_change_conference_layout</source>
        <translation>Layout ändern</translation>
    </message>
    <message>
        <source>call_action_full_screen</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>call_action_stop_recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>call_action_record</source>
        <translation>Anruf aufnehmen</translation>
    </message>
    <message>
        <source>call_activate_speaker_hint</source>
        <translation>Lautsprecher aktivieren</translation>
    </message>
    <message>
        <source>call_deactivate_speaker_hint</source>
        <translation>Lautsprecher stummschalten</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>CallsWindowHeader</name>
    <message>
        <source>call_dir</source>
        <translation>%1 Anruf</translation>
    </message>
    <message>
        <source>call_ended</source>
        <translation>Anruf beendet</translation>
    </message>
    <message>
        <source>conference_paused</source>
        <translation>Besprechung pausiert</translation>
    </message>
    <message>
        <source>call_paused_by_remote</source>
        <translation>Anruf vom Gesprächspartner gehalten</translation>
    </message>
    <message>
        <source>call_paused</source>
        <translation>Anruf gehalten</translation>
    </message>
    <message>
        <source>conference_end_to_end_encrypted</source>
        <translation>Ende-zu-Ende verschlüsselte Besprechung</translation>
    </message>
    <message>
        <source>conference_srtp_point_to_point_encrypted</source>
        <translation>Punkt-zu-Punkt verschlüsselte Besprechung</translation>
    </message>
    <message>
        <source>call_srtp_point_to_point_encrypted</source>
        <translation>Punkt-zu-Punkt verschlüsselter Anruf</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_required</source>
        <translation>Überprüfung erforderlich</translation>
    </message>
    <message>
        <source>call_zrtp_end_to_end_encrypted</source>
        <translation>Ende-zu-Ende verschlüsselter Anruf</translation>
    </message>
    <message>
        <source>call_not_encrypted</source>
        <translation>Unverschlüsselter Anruf</translation>
    </message>
    <message>
        <source>call_waiting_for_encryption_info</source>
        <translation>Warten auf Verschlüsselung</translation>
    </message>
    <message>
        <source>open_statistic_panel_accessible_name</source>
        <translation>Statistikbereich öffnen</translation>
    </message>
    <message>
        <source>conference_user_is_sharing_screen</source>
        <translation>Sie teilen Ihren Bildschirm</translation>
    </message>
    <message>
        <source>conference_user_is_recording</source>
        <translation>Sie nehmen die Besprechung auf</translation>
    </message>
    <message>
        <source>call_user_is_recording</source>
        <translation>Sie nehmen den Anruf auf</translation>
    </message>
    <message>
        <source>conference_remote_is_recording</source>
        <translation>Jemand nimmt die Besprechung auf</translation>
    </message>
    <message>
        <source>call_remote_recording</source>
        <translation>%1 nimmt den Anruf auf</translation>
    </message>
    <message>
        <source>call_stop_screen_sharing</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>call_stop_recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>stop_screen_sharing_accessible_name</source>
        <translation>Bildschirmfreigabe beenden</translation>
    </message>
    <message>
        <source>stop_recording_accessible_name</source>
        <translation>Aufnahme stoppen</translation>
    </message>
</context>
<context>
    <name>CallsWindowSidePanel</name>
    <message>
        <source>add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>call_transfer_current_call_title</source>
        <translation>%1 weiterleiten an…</translation>
    </message>
    <message>
        <source>call_action_start_new_call</source>
        <translation>Neuer Anruf</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>call_action_go_to_calls_list</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>call_action_change_layout</source>
        <translation>Layout ändern</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>conference_action_screen_sharing</source>
        <translation>Bildschirm teilen</translation>
    </message>
    <message>
        <source>call_encryption_title</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>call_stats_title</source>
        <translation>Statistiken</translation>
    </message>
</context>
<context>
    <name>CallsWindowTransferPage</name>
    <message>
        <source>call_transfer_confirm_dialog_tittle</source>
        <translation>Weiterleitung bestätigen</translation>
    </message>
    <message>
        <source>call_transfer_confirm_dialog_message</source>
        <translation>Sie leiten %1 an %2 weiter.</translation>
    </message>
</context>
<context>
    <name>CallsWindowParticipantsPage</name>
    <message>
        <source>conference_participants_list_title</source>
        <translation>Teilnehmer (%1)</translation>
    </message>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <translation>
            <numerusform>%1 Teilnehmer ausgewählt</numerusform>
            <numerusform>%1 Teilnehmer ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <translation>Besprechungslink teilen</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <translation>Der Besprechungslink wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>conference_share_link_menu_accessible_name</source>
        <translation>Besprechungslink</translation>
    </message>
</context>
<context>
    <name>ChatMessageInvitationBubble</name>
    <message>
        <source>ics_bubble_meeting_modified</source>
        <translation>Die Besprechung wurde geändert</translation>
    </message>
    <message>
        <source>ics_bubble_meeting_cancelled</source>
        <translation>Die Besprechung wurde abgesagt</translation>
    </message>
    <message>
        <source></source>
        <translation>von %1 zu %2 (UTC%3)</translation>
    </message>
    <message>
        <source>ics_bubble_description_title</source>
        <translation>Beschreibung</translation>
    </message>
    <message numerus="yes">
        <source>ics_bubble_participants</source>
        <translation>
            <numerusform>%1 Teilnehmer</numerusform>
            <numerusform>%1 Teilnehmer</numerusform>
        </translation>
    </message>
    <message>
        <source>ics_bubble_join</source>
        <translation>Beitreten</translation>
    </message>
</context>
<context>
    <name>CallLayout</name>
    <message>
        <source>meeting_event_conference_destroyed</source>
        <translation>Die Besprechung ist beendet</translation>
    </message>
    <message>
        <source>call_ended_by_user</source>
        <translation>Sie haben den Anruf beendet</translation>
    </message>
    <message>
        <source>call_ended_by_remote</source>
        <translation>Ihr Gesprächspartner hat den Anruf beendet</translation>
    </message>
    <message>
        <source>conference_call_empty</source>
        <translation>Warten auf weitere Teilnehmer…</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <translation>Link teilen</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <translation>Der Besprechungslink wurde in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>ContactListItem</name>
    <message>
        <source>Partager</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>call_with_contact_name_accessible_button</source>
        <translation>%1 anrufen</translation>
    </message>
    <message>
        <source>video_call_with_contact_name_accessible_button</source>
        <translation>Videoanruf mit %1</translation>
    </message>
    <message>
        <source>message_with_contact_name_accessible_button</source>
        <translation>Nachricht an %1</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ContactListView</name>
    <message>
        <source>shrink_accessible_name</source>
        <translation>%1 einklappen</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>%1 ausklappen</translation>
    </message>
</context>
<context>
    <name>AllContactListView</name>
    <message>
        <source>car_favorites_contacts_title</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>generic_address_picker_contacts_list_title</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>generic_address_picker_suggestions_list_title</source>
        <translation>Vorschläge</translation>
    </message>
</context>
<context>
    <name>ContactSharing</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_error</source>
        <translation>Die vCard konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_title</source>
        <translation>vCard erstellt</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_success</source>
        <translation>Die vCard wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>contact_sharing_email_title</source>
        <translation>Kontakt teilen</translation>
    </message>
</context>
<context>
    <name>ContactActionsSection</name>
    <message>
        <source>contact_details_actions_title</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>contact_details_share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Kontakt löschen</translation>
    </message>
</context>
<context>
    <name>ContactDetail</name>
    <message>
        <source>contact_call_action</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>contact_message_action</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>contact_details_numbers_and_addresses_title</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>call_adress_accessible_name</source>
        <translation>Adresse %1 anrufen</translation>
    </message>
    <message>
        <source>contact_details_company_name</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>contact_details_job_title</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>contact_details_medias_and_documents_title</source>
        <translation>Medien und Dokumente</translation>
    </message>
    <message>
        <source>contact_details_medias_subtitle</source>
        <translation>Geteilte Medien anzeigen</translation>
    </message>
    <message>
        <source>contact_details_documents_subtitle</source>
        <translation>Geteilte Dokumente anzeigen</translation>
    </message>
</context>
<context>
    <name>ContactDetailLayout</name>
    <message>
        <source>more_info_accessible_name</source>
        <translation>Mehr zu %1</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>%1 einklappen</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>%1 ausklappen</translation>
    </message>
</context>
<context>
    <name>ContactTrustSection</name>
    <message>
        <source>contact_details_trust_title</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_title</source>
        <translation>Vertrauensstufe – verifizierte Geräte</translation>
    </message>
    <message>
        <source>contact_details_no_device_found</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <source>contact_device_without_name</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <source>contact_make_call_check_device_trust</source>
        <translation>Verifizieren</translation>
    </message>
    <message>
        <source>verify_device_accessible_name</source>
        <translation>Gerät %1 verifizieren</translation>
    </message>
</context>
<context>
    <name>TrustInfoDialog</name>
    <message>
        <source>contact_dialog_devices_trust_help_title</source>
        <translation>Vertrauensstufe</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_help_message</source>
        <translation>Verifizieren Sie die Geräte Ihres Kontakts, um sicherzustellen, dass Ihre Kommunikation sicher und unverfälscht ist. Sind alle verifiziert, erreichen Sie die höchste Vertrauensstufe.</translation>
    </message>
    <message>
        <source>dialog_ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VerifyDevicePopup</name>
    <message>
        <source>contact_dialog_devices_trust_popup_title</source>
        <translation>Vertrauensstufe erhöhen</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_popup_message</source>
        <translation>Um die Vertrauensstufe zu erhöhen, müssen Sie die Geräte Ihres Kontakts anrufen und einen Code bestätigen.
Sie rufen gleich „%1“ an. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>popup_do_not_show_again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>dialog_call</source>
        <translation>Anrufen</translation>
    </message>
</context>
<context>
    <name>ContactEdition</name>
    <message>
        <source>contact_editor_title</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>%1 schließen</translation>
    </message>
    <message>
        <source>contact_editor_add_image_label</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>edit_contact_image_accessible_name</source>
        <translation>Kontaktbild ändern</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>delete_contact_image_accessible_name</source>
        <translation>Kontaktbild löschen</translation>
    </message>
    <message>
        <source>contact_editor_first_name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>contact_editor_last_name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>contact_editor_company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>contact_editor_job_title</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>sip_address</source>
        <translation>SIP-Adresse</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>new_sip_address_accessible_name</source>
        <translation>Neue SIP-Adresse</translation>
    </message>
    <message>
        <source>new_phone_number_accessible_name</source>
        <translation>Neue Telefonnummer</translation>
    </message>
    <message>
        <source>sip_address_number_accessible_name</source>
        <translation>SIP-Adresse Nummer %1</translation>
    </message>
    <message>
        <source>phone_number_number_accessible_name</source>
        <translation>Telefonnummer %1</translation>
    </message>
    <message>
        <source>remove_sip_address_accessible_name</source>
        <translation>SIP-Adresse %1 entfernen</translation>
    </message>
    <message>
        <source>remove_phone_number_accessible_name</source>
        <translation>Telefonnummer %1 entfernen</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_first_name_or_company_not_filled</source>
        <translation>Bitte geben Sie einen Vornamen oder einen Firmennamen ein</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_address_or_number_not_filled</source>
        <translation>Bitte geben Sie eine SIP-Adresse oder Telefonnummer ein</translation>
    </message>
    <message>
        <source>contact_editor_dialog_cancel_change_message</source>
        <translation>Die Änderungen werden verworfen. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>ContactSharedFiles</name>
    <message>
        <source>contact_shared_medias_title</source>
        <translation>Geteilte Medien</translation>
    </message>
    <message>
        <source>contact_shared_documents_title</source>
        <translation>Geteilte Dokumente</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>%1 schließen</translation>
    </message>
</context>
<context>
    <name>ChatAudioContent</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>SettingsMenuItem</name>
    <message>
        <source>setting_tab_accessible_name</source>
        <translation>Einstellungen %1</translation>
    </message>
</context>
<context>
    <name>AbstractSettingsMenu</name>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <translation>Zurück zum vorherigen Menü</translation>
    </message>
    <message>
        <source>settings_page_selection_accessible_name</source>
        <translation>Auswahl der Einstellungsseite</translation>
    </message>
</context>
<context>
    <name>AbstractSettingsLayout</name>
    <message>
        <source>return_accessible_name</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>save_settings_accessible_name</source>
        <translation>Einstellungen %1 speichern</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>settings_title</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Calls &amp; audio</source>
        <translation>Anrufe &amp; Audio</translation>
    </message>
    <message>
        <source>Microphone, speakers and call preferences</source>
        <translation>Mikrofon, Lautsprecher und Anrufeinstellungen</translation>
    </message>
    <message>
        <source>settings_call_forward</source>
        <translation>Anrufweiterleitung</translation>
    </message>
    <message>
        <source>Route incoming calls to another number</source>
        <translation>Eingehende Anrufe an eine andere Nummer weiterleiten</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Messages and conversation preferences</source>
        <translation>Nachrichten und Einstellungen für Unterhaltungen</translation>
    </message>
    <message>
        <source>settings_contacts_title</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Address books and contact directories</source>
        <translation>Adressbücher und Kontaktverzeichnisse</translation>
    </message>
    <message>
        <source>settings_meetings_title</source>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>Video meeting preferences</source>
        <translation>Einstellungen für Videokonferenzen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Light, dark or the system theme</source>
        <translation>Hell, dunkel oder Systemdesign</translation>
    </message>
    <message>
        <source>settings_network_title</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Connection and network options</source>
        <translation>Verbindungs- und Netzwerkoptionen</translation>
    </message>
    <message>
        <source>settings_advanced_title</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Extra options for administrators</source>
        <translation>Zusätzliche Optionen für Administratoren</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>drawer_menu_manage_account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>settings_general_title</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <translation>Kontoeinstellungen</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_title</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_message</source>
        <translation>Sie haben ungespeicherte Änderungen. Wenn Sie diese Seite verlassen, gehen sie verloren. Möchten Sie sie vorher speichern?</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_do_not_save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>MeetingsSettingsLayout</name>
    <message>
        <source>settings_meetings_display_title</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_title</source>
        <translation>Standard-Anzeigemodus</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_subtitle</source>
        <translation>Wie Teilnehmer in Besprechungen angezeigt werden</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_title</source>
        <translation>Vergangene Besprechungen anzeigen</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_subtitle</source>
        <translation>Vergangene Besprechungen in der Besprechungsliste anzeigen</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsLayout</name>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Choose a comfortable theme. Changes apply immediately.</source>
        <translation>Wählen Sie ein angenehmes Design. Änderungen gelten sofort.</translation>
    </message>
    <message>
        <source>Use system theme</source>
        <translation>Systemdesign verwenden</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsLayout</name>
    <message>
        <source>settings_network_title</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>settings_network_allow_ipv6</source>
        <translation>IPv6 aktivieren</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_title</source>
        <translation>LDAP-Server</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <translation>Fügen Sie Ihre LDAP-Server hinzu, um sie in der Suchleiste zu durchsuchen.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_title</source>
        <translation>CardDAV-Adressbuch</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <translation>Fügen Sie ein CardDAV-Adressbuch hinzu, um Ihre Orvia-Kontakte mit einem anderen Adressbuch abzugleichen.</translation>
    </message>
    <message>
        <source>settings_contacts_add_ldap_server_title</source>
        <translation>LDAP-Server hinzufügen</translation>
    </message>
    <message>
        <source>settings_contacts_edit_ldap_server_title</source>
        <translation>LDAP-Server bearbeiten</translation>
    </message>
    <message>
        <source>edit_ldap_server_accessible_name</source>
        <translation>LDAP-Server %1 bearbeiten</translation>
    </message>
    <message>
        <source>use_ldap_server_accessible_name</source>
        <translation>LDAP-Server %1 verwenden</translation>
    </message>
    <message>
        <source>settings_contacts_add_carddav_server_title</source>
        <translation>CardDAV-Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>settings_contacts_edit_carddav_server_title</source>
        <translation>CardDAV-Adressbuch bearbeiten</translation>
    </message>
    <message>
        <source>edit_cardav_server_accessible_name</source>
        <translation>CardDAV-Adressbuch %1 bearbeiten</translation>
    </message>
    <message>
        <source>use_cardav_server_accessible_name</source>
        <translation>CardDAV-Adressbuch %1 verwenden</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsProviderLayout</name>
    <message>
        <source>information_popup_success_title</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <translation>Die Änderungen wurden gespeichert</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>LdapSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_title</source>
        <translation>LDAP-Server</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <translation>Fügen Sie Ihre LDAP-Server hinzu, um sie in der Suchleiste zu durchsuchen.</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_success_toast</source>
        <translation>Der LDAP-Server wurde gespeichert</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_error_toast</source>
        <translation>Ein Fehler ist aufgetreten, die LDAP-Konfiguration wurde nicht gespeichert!</translation>
    </message>
    <message>
        <source>delete_ldap_server_accessible_name</source>
        <translation>LDAP-Server löschen</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_delete_confirmation_message</source>
        <translation>LDAP-Server löschen?</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_server_url_title</source>
        <translation>Server-URL (darf nicht leer sein)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_bind_dn_title</source>
        <translation>Bind-DN</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_password_title</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_use_tls_title</source>
        <translation>TLS verwenden</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_base_title</source>
        <translation>Suchbasis (darf nicht leer sein)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_filter_title</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_max_results_title</source>
        <translation>Maximale Trefferzahl</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_delay_title</source>
        <translation>Pause zwischen zwei Anfragen (in Millisekunden)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_timeout_title</source>
        <translation>Zeitlimit (in Sekunden)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_min_characters_title</source>
        <translation>Mindestzahl an Zeichen für die Anfrage</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_name_attributes_title</source>
        <translation>Namensattribute</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_attributes_title</source>
        <translation>SIP-Attribute</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_domain_title</source>
        <translation>SIP-Domäne</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_debug_title</source>
        <translation>Fehlersuche</translation>
    </message>
</context>
<context>
    <name>CarddavSettingsLayout</name>
    <message>
        <source>settings_contacts_carddav_title</source>
        <translation>CardDAV-Adressbuch</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <translation>Fügen Sie ein CardDAV-Adressbuch hinzu, um Ihre Orvia-Kontakte mit einem anderen Adressbuch abzugleichen.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_invalid_error</source>
        <translation>Prüfen Sie, ob alle Angaben eingetragen sind.</translation>
    </message>
    <message>
        <source>information_popup_synchronization_success_title</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_synchronization_success_message</source>
        <translation>Das CardDAV-Adressbuch ist abgeglichen.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_message</source>
        <translation>Abgleichsfehler: %1</translation>
    </message>
    <message>
        <source>settings_contacts_delete_carddav_server_title</source>
        <translation>CardDAV-Adressbuch löschen?</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_server_url_title</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_realm_title</source>
        <translation>Authentifizierungsbereich</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_use_as_default_title</source>
        <translation>Neue Kontakte hier speichern</translation>
    </message>
</context>
<context>
    <name>CallHistoryListView</name>
    <message>
        <source>call_history_entry_accessible_name</source>
        <translation>%1 - %2 - %3 - Pfeil nach rechts für die Rückruftaste</translation>
    </message>
    <message>
        <source>call_name_accessible_button</source>
        <translation>%1 anrufen</translation>
    </message>
</context>
<context>
    <name>CallHistoryStatusLook</name>
    <message>
        <source>notification_missed_call_title</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <source>call_outgoing</source>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <translation>Eingehender Anruf</translation>
    </message>
</context>
<context>
    <name>CallHistoryLayout</name>
    <message>
        <source>meeting_info_join_title</source>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>contact_conversation_action</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>contact_call_action</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>contact_message_action</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <translation>Videoanruf</translation>
    </message>
</context>
<context>
    <name>CreationFormLayout</name>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Kontakt suchen</translation>
    </message>
</context>
<context>
    <name>NewChatForm</name>
    <message>
        <source>chat_start_group_chat_title</source>
        <translation>Neue Gruppe</translation>
    </message>
</context>
<context>
    <name>GroupCreationFormLayout</name>
    <message>
        <source>return_accessible_name</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>group_start_dialog_subject_hint</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>required</source>
        <translation>Erforderlich</translation>
    </message>
</context>
<context>
    <name>NewCallForm</name>
    <message>
        <source>Enter a valid extension, number or SIP address.</source>
        <translation>Geben Sie eine gültige Durchwahl, Nummer oder SIP-Adresse ein.</translation>
    </message>
    <message>
        <source>call_start_group_call_title</source>
        <translation>Gruppenanruf</translation>
    </message>
    <message>
        <source>call_transfer_active_calls_label</source>
        <translation>Laufender Anruf</translation>
    </message>
    <message>
        <source>Call an extension or outside number</source>
        <translation>Eine Durchwahl oder externe Nummer anrufen</translation>
    </message>
    <message>
        <source>Extension, number or SIP address</source>
        <translation>Durchwahl, Nummer oder SIP-Adresse</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übergeben</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
</context>
<context>
    <name>CallPage</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Enter a valid extension, number or SIP address.</source>
        <translation>Geben Sie eine gültige Durchwahl, Nummer oder SIP-Adresse ein.</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_title</source>
        <translation>Anrufverlauf löschen?</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_message</source>
        <translation>Der Anrufverlauf wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_title</source>
        <translation>Anrufverlauf löschen?</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_message</source>
        <translation>Der Anrufverlauf mit diesem Benutzer wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>call_history_call_list_title</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>call_history_list_options_accessible_name</source>
        <translation>Optionen des Anrufverlaufs</translation>
    </message>
    <message>
        <source>menu_delete_history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>create_new_call_accessible_name</source>
        <translation>Neuen Anruf starten</translation>
    </message>
    <message>
        <source>call_search_in_history</source>
        <translation>Anruf suchen</translation>
    </message>
    <message>
        <source>call_forward_to_address_info</source>
        <translation>Anrufe weiterleiten an: </translation>
    </message>
    <message>
        <source>call_forward_to_address_info_voicemail</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Kein Ergebnis gefunden…</translation>
    </message>
    <message>
        <source>history_list_empty_history</source>
        <translation>Keine Anrufe im Verlauf</translation>
    </message>
    <message>
        <source>call_history_options_accessible_name</source>
        <translation>Optionen des Anrufverlaufs</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <translation>Kontakt anzeigen</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>menu_copy_sip_address</source>
        <translation>SIP-Adresse kopieren</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_toast</source>
        <translation>SIP-Adresse kopiert</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_message</source>
        <translation>Die Adresse wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>sip_address_copy_to_clipboard_error</source>
        <translation>Fehler beim Kopieren der Adresse</translation>
    </message>
</context>
<context>
    <name>ChatMessagesListView</name>
    <message>
        <source>popup_info_find_message_title</source>
        <translation>Nachricht suchen</translation>
    </message>
    <message>
        <source>info_popup_last_result_message</source>
        <translation>Letztes Ergebnis erreicht</translation>
    </message>
    <message>
        <source>info_popup_first_result_message</source>
        <translation>Erstes Ergebnis erreicht</translation>
    </message>
    <message>
        <source>info_popup_no_result_message</source>
        <translation>Kein Ergebnis gefunden</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_chat_message_title</source>
        <translation>Diese Nachricht löschen?</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_locally_label</source>
        <translation>Für mich</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_for_everyone_label</source>
        <translation>Für alle</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>chat_message_is_writing_info</source>
        <translation>%1 schreibt…</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_title</source>
        <translation>Ende-zu-Ende-verschlüsselter Chat</translation>
    </message>
    <message>
        <source>unencrypted_conversation_warning</source>
        <translation>Diese Unterhaltung ist nicht verschlüsselt!</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_message</source>
        <translation>Nachrichten in dieser Unterhaltung sind Ende-zu-Ende-verschlüsselt.
Nur Ihr Gesprächspartner kann sie entschlüsseln.</translation>
    </message>
    <message>
        <source>chat_message_list_not_encrypted_header_message</source>
        <translation>Nachrichten sind nicht Ende-zu-Ende-verschlüsselt, 
 teilen Sie keine vertraulichen Informationen!</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>Die Nachricht wurde gelöscht</translation>
    </message>
    <message>
        <source>chat_view_scroll_to_newest_accessible_name</source>
        <translation>Zu den neuen Nachrichten</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <source>chat_message_forwarded</source>
        <translation>Weitergeleitet</translation>
    </message>
    <message>
        <source>chat_message_remote_replied_to</source>
        <translation>%1 hat %2 geantwortet</translation>
    </message>
    <message>
        <source>chat_message_remote_replied</source>
        <translation>%1 hat geantwortet auf</translation>
    </message>
    <message>
        <source>chat_message_user_replied_to</source>
        <translation>Sie haben %1 geantwortet</translation>
    </message>
    <message>
        <source>chat_message_user_replied</source>
        <translation>Sie haben geantwortet</translation>
    </message>
    <message>
        <source>conversation_message_edited_label</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>chat_message_own_accessible_name</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>chat_message_accessible_name</source>
        <translation>Nachricht von %1</translation>
    </message>
    <message>
        <source>chat_message_reactions_accessible_name</source>
        <translation>Reaktionen: %1</translation>
    </message>
    <message>
        <source>chat_message_show_replied_accessible_name</source>
        <translation>Beantwortete Nachricht anzeigen</translation>
    </message>
</context>
<context>
    <name>CallSettingsLayout</name>
    <message>
        <source>settings_call_devices_title</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>settings_call_devices_subtitle</source>
        <translation>Sie können die Audioausgabegeräte, das Mikrofon und die Kamera ändern.</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_title</source>
        <translation>Echounterdrückung</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_subtitle</source>
        <translation>Verhindert, dass Ihr Gesprächspartner ein Echo hört</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_title</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_subtitle</source>
        <translation>Entfernt störende Hintergrundgeräusche</translation>
    </message>
    <message>
        <source>settings_calls_auto_record_title</source>
        <translation>Automatische Anrufaufzeichnung aktivieren</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_title</source>
        <translation>Eingehende Anrufe automatisch annehmen</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_subtitle</source>
        <translation>Eingehende Anrufe werden automatisch angenommen</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_title</source>
        <translation>Anrufansicht im Hintergrund halten</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_subtitle</source>
        <translation>Das Anruffenster wird nicht in den Vordergrund gebracht</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_title</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_subtitle</source>
        <translation>Töne aktivieren</translation>
    </message>
    <message>
        <source>settings_calls_enable_video_title</source>
        <translation>Video aktivieren</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title</source>
        <translation>Bei eingehendem Anruf auszuführender Befehl</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title_place_holder</source>
        <translation>Befehl "https://example.org/call?phone=$1&amp;name=$2"</translation>
    </message>
    <message>
        <source>settings_calls_change_ringtone_title</source>
        <translation>Klingelton ändern</translation>
    </message>
    <message>
        <source>settings_calls_current_ringtone_filename</source>
        <translation>Aktueller Klingelton:</translation>
    </message>
    <message>
        <source>choose_ringtone_file_accessible_name</source>
        <translation>Klingeltondatei wählen</translation>
    </message>
</context>
<context>
    <name>ChatSettingsLayout</name>
    <message>
        <source>settings_chat_attached_files_title</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>settings_chat_notifications_title</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>File-sharing service (optional)</source>
        <translation>Dienst für die Dateifreigabe (optional)</translation>
    </message>
    <message>
        <source>Attachments and voice messages use this service. Leave it empty to disable uploads. Text chat and calls work without it.</source>
        <translation>Anhänge und Sprachnachrichten nutzen diesen Dienst. Lassen Sie das Feld leer, um das Hochladen abzuschalten. Textnachrichten und Anrufe funktionieren auch ohne ihn.</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_title</source>
        <translation>Automatischer Download</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_subtitle</source>
        <translation>Übertragene oder empfangene Dateien in Unterhaltungen automatisch herunterladen</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_title</source>
        <translation>Download-Ordner für Dateien</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_browse_button</source>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_title</source>
        <translation>Inhalt anzeigen</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_subtitle</source>
        <translation>Inhalt der empfangenen Nachricht anzeigen</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsLayout</name>
    <message>
        <source>settings_system_title</source>
        <translation>System</translation>
    </message>
    <message>
        <source>settings_remote_provisioning_title</source>
        <translation>Fernkonfiguration</translation>
    </message>
    <message>
        <source>settings_security_title</source>
        <translation>Sicherheit / Verschlüsselung</translation>
    </message>
    <message>
        <source>settings_advanced_audio_codecs_title</source>
        <translation>Audio-Codecs</translation>
    </message>
    <message>
        <source>settings_advanced_video_codecs_title</source>
        <translation>Video-Codecs</translation>
    </message>
    <message>
        <source>settings_advanced_auto_start_title</source>
        <translation>%1 automatisch starten</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <translation>URL der Fernkonfiguration</translation>
    </message>
    <message>
        <source>settings_advanced_download_apply_remote_provisioning</source>
        <translation>Herunterladen und anwenden</translation>
    </message>
    <message>
        <source>download_apply_remote_provisioning_accessible_name</source>
        <translation>Fernkonfiguration herunterladen und anwenden</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_advanced_invalid_url_message</source>
        <translation>Ungültiges URL-Format</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_title</source>
        <translation>Medienverschlüsselung</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_mandatory_title</source>
        <translation>Medienverschlüsselung erzwingen</translation>
    </message>
    <message>
        <source>settings_advanced_create_endtoend_encrypted_meetings_title</source>
        <translation>Ende-zu-Ende-verschlüsselte Besprechungen und Gruppenanrufe erstellen</translation>
    </message>
    <message>
        <source>settings_advanced_hide_fps_title</source>
        <translation>FPS ausblenden</translation>
    </message>
</context>
<context>
    <name>DebugSettingsLayout</name>
    <message>
        <source>Local diagnostics</source>
        <translation>Lokale Diagnose</translation>
    </message>
    <message>
        <source>Keep diagnostic files on this device and share them with Orvia support when needed.</source>
        <translation>Diagnosedateien auf diesem Gerät behalten und bei Bedarf mit dem Orvia-Support teilen.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Open logs folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Contact Orvia</source>
        <translation>Orvia kontaktieren</translation>
    </message>
    <message>
        <source>settings_debug_clean_logs_message</source>
        <translation>Die Debug-Protokolle werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>settings_debug_enable_logs_title</source>
        <translation>Debug-Protokolle aktivieren</translation>
    </message>
    <message>
        <source>settings_debug_enable_full_logs_title</source>
        <translation>Vollständige Protokolle aktivieren</translation>
    </message>
    <message>
        <source>settings_debug_delete_logs_title</source>
        <translation>Debug-Protokolle löschen</translation>
    </message>
</context>
<context>
    <name>AccountSettingsGeneralLayout</name>
    <message>
        <source>manage_account_details_title</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>manage_account_details_subtitle</source>
        <translation>Bearbeiten Sie Ihre Kontoinformationen.</translation>
    </message>
    <message>
        <source>manage_account_devices_title</source>
        <translation>Ihre Geräte</translation>
    </message>
    <message>
        <source>manage_account_devices_subtitle</source>
        <translation>Die Liste der mit Ihrem Konto verbundenen Geräte. Sie können nicht mehr genutzte Geräte entfernen.</translation>
    </message>
    <message>
        <source>manage_account_add_picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>manage_account_edit_picture</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>manage_account_remove_picture</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>sip_address</source>
        <translation>SIP-Adresse</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_message</source>
        <translation>Ihre SIP-Adresse wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_error_message</source>
        <translation>Fehler beim Kopieren Ihrer SIP-Adresse</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>sip_address_display_name_explaination</source>
        <translation>Der Name, der Ihren Kontakten angezeigt wird.</translation>
    </message>
    <message>
        <source>manage_account_international_prefix</source>
        <translation>Internationale Vorwahl*</translation>
    </message>
    <message>
        <source>manage_account_delete</source>
        <translation>Mein Konto löschen</translation>
    </message>
    <message>
        <source>manage_account_delete_message</source>
        <translation>Ihr Konto wird aus diesem Orvia-Client entfernt, Sie bleiben aber auf Ihren anderen Clients angemeldet</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_title</source>
        <translation>Vom Konto abmelden?</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_message</source>
        <translation>Dadurch wird das Konto auf diesem Gerät aus Orvia entfernt. Wenden Sie sich an Ihren Administrator, um Ihr Telefoniekonto zu ändern oder zu schließen.</translation>
    </message>
    <message>
        <source>no_device_message</source>
        <translation>Keine Geräte abgerufen</translation>
    </message>
    <message>
        <source>manage_account_device_remove_confirm_dialog</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>account_settings_copy_address_accessible_name</source>
        <translation>Meine SIP-Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>AccountDeviceRow</name>
    <message>
        <source>manage_account_device_remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>manage_account_device_last_connection</source>
        <translation>Letzte Anmeldung:</translation>
    </message>
    <message>
        <source>device_last_updated_time_no_info</source>
        <translation>Keine Informationen</translation>
    </message>
</context>
<context>
    <name>ConferenceInfoCore</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_disconnected_account_message</source>
        <translation>Ihr Konto ist nicht verbunden</translation>
    </message>
</context>
<context>
    <name>AccountSettingsParametersLayout</name>
    <message>
        <source>settings_title</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <translation>Kontoeinstellungen</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>contact_editor_saved_changes_toast</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>account_settings_mwi_uri_title</source>
        <translation>URI des Voicemail-Servers</translation>
    </message>
    <message>
        <source>mwi_server_address_tooltip</source>
        <translation>Adresse des MWI-Servers, der SIP-Benachrichtigungen zur Anzeige neuer Sprachnachrichten sendet</translation>
    </message>
    <message>
        <source>account_settings_voicemail_uri_title</source>
        <translation>Voicemail-URI</translation>
    </message>
    <message>
        <source>voicemail_address_tooltip</source>
        <translation>SIP-Adresse, die beim Klick auf die Voicemail-Taste gewählt wird</translation>
    </message>
    <message>
        <source>account_settings_registrar_uri_title</source>
        <translation>Registrar-URI</translation>
    </message>
    <message>
        <source>account_settings_sip_proxy_url_title</source>
        <translation>URI des ausgehenden SIP-Proxys</translation>
    </message>
    <message>
        <source>login_proxy_server_url_tooltip</source>
        <translation>Wenn dieses Feld ausgefüllt ist, wird der ausgehende Proxy automatisch aktiviert. Leer lassen, um ihn zu deaktivieren.</translation>
    </message>
    <message>
        <source>account_settings_stun_server_url_title</source>
        <translation>Adresse des STUN-Servers</translation>
    </message>
    <message>
        <source>account_settings_enable_ice_title</source>
        <translation>ICE aktivieren</translation>
    </message>
    <message>
        <source>account_settings_avpf_title</source>
        <translation>AVPF</translation>
    </message>
    <message>
        <source>account_settings_bundle_mode_title</source>
        <translation>Bundle-Modus</translation>
    </message>
    <message>
        <source>account_settings_expire_title</source>
        <translation>Ablauf (in Sekunden)</translation>
    </message>
    <message>
        <source>account_settings_conference_factory_uri_title</source>
        <translation>URI der Konferenz-Factory</translation>
    </message>
    <message>
        <source>account_settings_audio_video_conference_factory_uri_title</source>
        <translation>URI der Videokonferenz-Factory</translation>
    </message>
    <message>
        <source>account_settings_vexa_server_url_title</source>
        <translation>URL des Vexa-Servers</translation>
    </message>
    <message>
        <source>account_settings_ccmp_server_url_title</source>
        <translation>URL des CCMP-Servers</translation>
    </message>
</context>
<context>
    <name>CallForwardSettingsLayout</name>
    <message>
        <source>settings_call_forward_activate_title</source>
        <translation>Anrufe weiterleiten</translation>
    </message>
    <message>
        <source>settings_call_forward_activate_subtitle</source>
        <translation>Anrufe an die Voicemail oder eine Nummer / SIP-Adresse weiterleiten</translation>
    </message>
    <message>
        <source>settings_call_forward_destination_choose</source>
        <translation>Anrufe weiterleiten an:</translation>
    </message>
    <message>
        <source>settings_call_forward_to_voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>settings_call_forward_to_sipaddress</source>
        <translation>Nummer / SIP-Adresse</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_title</source>
        <translation>Nummer / SIP-Adresse:</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_placeholder</source>
        <translation>max.mustermann</translation>
    </message>
    <message>
        <source>settings_call_forward_address_cannot_be_empty</source>
        <translation>Eine Nummer oder SIP-Adresse ist erforderlich</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>meeting_participant_is_admin_label</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>meeting_add_participants_title</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>meeting_participant_admin_accessible_name</source>
        <translation>%1 ist Administrator</translation>
    </message>
    <message>
        <source>meeting_participant_remove_accessible_name</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>ChatListView</name>
    <message>
        <source>chat_message_is_writing_info</source>
        <translation>%1 schreibt…</translation>
    </message>
    <message>
        <source>chat_message_draft_sending_text</source>
        <translation>Entwurf: %1</translation>
    </message>
    <message>
        <source>chat</source>
        <translation>Unterhaltung %1</translation>
    </message>
    <message>
        <source>chat_room_unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>chat_room_mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>chat_room_mark_as_read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>chat_room_leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_title</source>
        <translation>Unterhaltung verlassen?</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_message</source>
        <translation>Sie können in dieser Unterhaltung keine Nachrichten mehr senden oder empfangen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>chat_room_delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_title</source>
        <translation>Unterhaltung löschen?</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_message</source>
        <translation>Diese Unterhaltung und alle ihre Nachrichten werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>focused_chat_accessible_label</source>
        <translation>Unterhaltung %1 %2</translation>
    </message>
    <message>
        <source>unread_messages_accessible_label</source>
        <translation>: %1 ungelesene Nachrichten</translation>
    </message>
</context>
<context>
    <name>ChatMessageActions</name>
    <message>
        <source>chat_message_send_again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>chat_message_reception_info</source>
        <translation>Empfangsinfo</translation>
    </message>
    <message>
        <source>menu_edit_chat_message</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>chat_message_reply</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>chat_message_copy_selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>chat_message_copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>chat_message_forward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>chat_message_delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>chat_message_copied_to_clipboard_title</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>chat_message_copied_to_clipboard_toast</source>
        <translation>in die Zwischenablage</translation>
    </message>
    <message>
        <source>chat_message_options_accessible_name</source>
        <translation>Nachrichtenoptionen</translation>
    </message>
    <message>
        <source>chat_message_reactions_popup_accessible_name</source>
        <translation>Reaktionen</translation>
    </message>
    <message>
        <source>chat_message_emoji_picker_accessible_name</source>
        <translation>alle Emojis</translation>
    </message>
</context>
<context>
    <name>ChatDroppableTextArea</name>
    <message>
        <source>chat_view_send_area_placeholder_text</source>
        <translation>Schreiben Sie etwas…</translation>
    </message>
    <message>
        <source>chat_composer_attachments_need_file_sharing_tooltip</source>
        <translation>Richten Sie unter Einstellungen &gt; Chats einen Dateifreigabedienst ein, um Anhänge zu senden.</translation>
    </message>
    <message>
        <source>chat_composer_voice_needs_file_sharing_tooltip</source>
        <translation>Richten Sie unter Einstellungen &gt; Chats einen Dateifreigabedienst ein, um Sprachnachrichten zu senden.</translation>
    </message>
    <message>
        <source>cannot_record_while_in_call_tooltip</source>
        <translation>Während eines Anrufs kann keine Nachricht aufgenommen werden</translation>
    </message>
    <message>
        <source>chat_composer_emoji_popup_title</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>chat_composer_attach_accessible_name</source>
        <translation>Dateien anhängen</translation>
    </message>
    <message>
        <source>chat_composer_voice_message_accessible_name</source>
        <translation>Sprachnachricht aufnehmen</translation>
    </message>
    <message>
        <source>chat_composer_send_accessible_name</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>ConversationInfos</name>
    <message>
        <source>one_one_infos_call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>one_one_infos_unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>one_one_infos_mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>group_infos_meeting</source>
        <translation>Besprechung planen</translation>
    </message>
    <message>
        <source>one_one_infos_open_contact</source>
        <translation>Kontakt anzeigen</translation>
    </message>
    <message>
        <source>one_one_infos_create_contact</source>
        <translation>Kontakt erstellen</translation>
    </message>
    <message>
        <source>group_infos_participants</source>
        <translation>Teilnehmer (%1)</translation>
    </message>
    <message>
        <source>group_infos_media_docs</source>
        <translation>Medien &amp; Dokumente</translation>
    </message>
    <message>
        <source>group_infos_shared_medias</source>
        <translation>Geteilte Medien</translation>
    </message>
    <message>
        <source>group_infos_shared_docs</source>
        <translation>Geteilte Dokumente</translation>
    </message>
    <message>
        <source>group_infos_other_actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>group_infos_ephemerals</source>
        <translation>Selbstlöschende Nachrichten: </translation>
    </message>
    <message>
        <source>group_infos_enable_ephemerals</source>
        <translation>Selbstlöschende Nachrichten aktivieren</translation>
    </message>
    <message>
        <source>group_infos_leave_room</source>
        <translation>Unterhaltung verlassen</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_title</source>
        <translation>Unterhaltung verlassen?</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_message</source>
        <translation>Alle Nachrichten werden aus der Unterhaltung entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>group_infos_delete_history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_title</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_message</source>
        <translation>Alle Nachrichten werden aus der Unterhaltung entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>one_one_infos_ephemerals</source>
        <translation>Selbstlöschende Nachrichten: </translation>
    </message>
    <message>
        <source>one_one_infos_enable_ephemerals</source>
        <translation>Selbstlöschende Nachrichten aktivieren</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_title</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_message</source>
        <translation>Alle Nachrichten werden aus der Unterhaltung entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>chat_room_address_accessible_name</source>
        <translation>Adresse des Gesprächs</translation>
    </message>
    <message>
        <source>chat_room_address_copy_accessible_name</source>
        <translation>Gesprächsadresse kopieren</translation>
    </message>
</context>
<context>
    <name>GroupChatInfoParticipants</name>
    <message>
        <source>group_infos_participant_is_admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <translation>Kontakt anzeigen</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>group_infos_remove_admin_rights</source>
        <translation>Administratorrechte entziehen</translation>
    </message>
    <message>
        <source>group_infos_give_admin_rights</source>
        <translation>Administratorrechte erteilen</translation>
    </message>
    <message>
        <source>group_infos_copy_sip_address</source>
        <translation>SIP-Adresse kopieren</translation>
    </message>
    <message>
        <source>group_infos_remove_participant</source>
        <translation>Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>group_infos_manage_participants_title</source>
        <translation>Teilnehmer verwalten</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_title</source>
        <translation>Teilnehmer entfernen?</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_message</source>
        <translation>Der Teilnehmer wird aus der Unterhaltung entfernt.</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>%1 einklappen</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>%1 ausklappen</translation>
    </message>
    <message>
        <source>group_infos_participant_menu_accessible_name</source>
        <translation>Optionen für %1</translation>
    </message>
</context>
<context>
    <name>ManageParticipants</name>
    <message>
        <source>group_infos_manage_participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>apply_button_text</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_manage_participant_error_message</source>
        <translation>Fehler beim Festlegen der Teilnehmer!</translation>
    </message>
    <message>
        <source>manage_participant_waiting_popup</source>
        <translation>Teilnehmer werden aktualisiert …</translation>
    </message>
</context>
<context>
    <name>EphemeralSettings</name>
    <message>
        <source>one_minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>one_hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>one_day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>one_week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>Benutzerdefiniert: </translation>
    </message>
    <message>
        <source>title</source>
        <translation>Selbstlöschende Nachrichten</translation>
    </message>
    <message>
        <source>explanations</source>
        <translation>Wenn Sie selbstlöschende Nachrichten in dieser Unterhaltung aktivieren, werden gesendete Nachrichten nach dem festgelegten Zeitraum automatisch gelöscht.</translation>
    </message>
</context>
<context>
    <name>MessageReactionsInfos</name>
    <message>
        <source>message_details_reactions_title</source>
        <translation>Reaktionen</translation>
    </message>
    <message>
        <source>click_to_delete_reaction_info</source>
        <translation>Zum Löschen klicken</translation>
    </message>
</context>
<context>
    <name>MessageImdnStatusInfos</name>
    <message>
        <source>message_details_status_title</source>
        <translation>Nachrichtenstatus</translation>
    </message>
</context>
<context>
    <name>MessageSharedFilesInfos</name>
    <message>
        <source>no_shared_medias</source>
        <translation>Keine Medien</translation>
    </message>
    <message>
        <source>no_shared_documents</source>
        <translation>Keine Dokumente</translation>
    </message>
</context>
<context>
    <name>SelectedChatView</name>
    <message>
        <source>chat_view_group_call_toast_message</source>
        <translation>Gruppenanruf starten?</translation>
    </message>
    <message>
        <source>reply_to_label</source>
        <translation>Antwort an %1</translation>
    </message>
    <message>
        <source>conversation_editing_message_title</source>
        <translation>Nachricht wird bearbeitet</translation>
    </message>
    <message>
        <source>shared_medias_title</source>
        <translation>Geteilte Medien</translation>
    </message>
    <message>
        <source>shared_documents_title</source>
        <translation>Geteilte Dokumente</translation>
    </message>
    <message>
        <source>forward_to_title</source>
        <translation>Weiterleiten an…</translation>
    </message>
    <message>
        <source>conversations_title</source>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <source>chat_view_search_accessible_name</source>
        <translation>In der Unterhaltung suchen</translation>
    </message>
    <message>
        <source>chat_view_details_accessible_name</source>
        <translation>Details der Unterhaltung</translation>
    </message>
    <message>
        <source>chat_view_search_previous_accessible_name</source>
        <translation>Vorheriges Ergebnis</translation>
    </message>
    <message>
        <source>chat_view_search_next_accessible_name</source>
        <translation>Nächstes Ergebnis</translation>
    </message>
    <message>
        <source>chat_view_search_close_accessible_name</source>
        <translation>Suche schließen</translation>
    </message>
</context>
<context>
    <name>ChangeLayoutForm</name>
    <message>
        <source>conference_layout_grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Aktiver Sprecher</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Nur Audio</translation>
    </message>
</context>
<context>
    <name>ScreencastSettings</name>
    <message>
        <source>screencast_settings_screen</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>screencast_settings_choose_window_text</source>
        <translation>Wählen Sie den Bildschirm oder das Fenster, das Sie mit den anderen Teilnehmern teilen möchten.</translation>
    </message>
    <message>
        <source>screencast_settings_all_screen_label</source>
        <translation>Ganzer Bildschirm</translation>
    </message>
    <message>
        <source>screencast_settings_one_window_label</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>Sticker</name>
    <message>
        <source>conference_participant_joining_text</source>
        <translation>tritt bei…</translation>
    </message>
    <message>
        <source>conference_participant_paused_text</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_chatroom_creation_failed</source>
        <translation>Die Unterhaltung konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>loading_popup_chatroom_creation_pending_message</source>
        <translation>Die Unterhaltung wird erstellt…</translation>
    </message>
    <message>
        <source>chat_option_acccessibility_label</source>
        <translation>Unterhaltungsoptionen</translation>
    </message>
    <message>
        <source>menu_mark_all_as_read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>new_chat_acccessibility_label</source>
        <translation>Neue Unterhaltung</translation>
    </message>
    <message>
        <source>chat_search_in_history</source>
        <translation>Unterhaltung suchen</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>chat_list_empty_history</source>
        <translation>Keine Unterhaltung im Verlauf</translation>
    </message>
    <message>
        <source>chat_action_start_new_chat</source>
        <translation>Neue Unterhaltung</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_chat_creation_failed_message</source>
        <translation>Erstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>chat_start_group_chat_title</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>chat_action_start_group_chat</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>group_chat_error_must_have_name</source>
        <translation>Die Gruppe braucht einen Namen</translation>
    </message>
    <message>
        <source>group_chat_error_no_participant</source>
        <translation>Bitte wählen Sie mindestens einen Teilnehmer aus</translation>
    </message>
    <message>
        <source>group_call_error_not_connected</source>
        <translation>Sie sind nicht verbunden</translation>
    </message>
    <message>
        <source>chat_creation_in_progress</source>
        <translation>Unterhaltung wird erstellt…</translation>
    </message>
    <message>
        <source>back_action</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>NotificationReceivedMessage</name>
    <message>
        <source>notification_close_accessible_name</source>
        <translation>Benachrichtigung schließen</translation>
    </message>
</context>
<context>
    <name>SelectedChatDetailsPanel</name>
    <message>
        <source>chat_view_details_close_accessible_name</source>
        <translation>Gesprächsdetails schließen</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>%1 einklappen</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>%1 ausklappen</translation>
    </message>
</context>
<context>
    <name>SelectedChatSendingBar</name>
    <message>
        <source>chat_view_reply_cancel_accessible_name</source>
        <translation>Antwort abbrechen</translation>
    </message>
    <message>
        <source>chat_view_edit_cancel_accessible_name</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>chat_view_files_remove_accessible_name</source>
        <translation>Dateien entfernen</translation>
    </message>
    <message>
        <source>chat_view_file_remove_accessible_name</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>ContactStatusPopup</name>
    <message>
        <source>account_status_accessible_name</source>
        <translation>Status: %1</translation>
    </message>
</context>
<context>
    <name>MessageInfosLayout</name>
    <message>
        <source>back_action</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
