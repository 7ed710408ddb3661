<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AddParticipantsForm</name>
    <message numerus="yes">
        <source>add_participant_selected_count</source>
        <translation>
            <numerusform>%1 selected participant</numerusform>
            <numerusform>%1 selected participants</numerusform>
        </translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <translation>No contact for the moment</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>No result found…</translation>
    </message>
    <message>
        <source>remove_participant_accessible_name</source>
        <translation>Remove participant %1</translation>
    </message>
    <message>
        <source>search_bar_search_contacts_placeholder</source>
        <translation>Find contacts</translation>
    </message>
</context>
<context>
    <name>ChatMessageCore</name>
    <message>
        <source>all_reactions_label</source>
        <translation>Reactions</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>The message has been deleted</translation>
    </message>
</context>
<context>
    <name>EventLogCore</name>
    <message>
        <source>conference_created_event</source>
        <translation>You have joined the group</translation>
    </message>
    <message>
        <source>conference_created_terminated</source>
        <translation>You have left the group</translation>
    </message>
    <message>
        <source>conference_participant_added_event</source>
        <translation>%1 has joined</translation>
    </message>
    <message>
        <source>conference_participant_removed_event</source>
        <translation>%1 is no longer in the conversation</translation>
    </message>
    <message>
        <source>conference_participant_set_admin_event</source>
        <translation>%1 is now an admin</translation>
    </message>
    <message>
        <source>conference_participant_unset_admin_event</source>
        <translation>%1 is no longer an admin</translation>
    </message>
    <message>
        <source>conference_subject_changed_event</source>
        <translation>New subject: %1</translation>
    </message>
    <message>
        <source>conference_security_event</source>
        <translation>Security level degraded by %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_lifetime_changed_event</source>
        <translation>Ephemeral messages updated
Expiration : %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_enabled_event</source>
        <translation>Ephemeral messages enabled
Expiration : %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_disabled_event</source>
        <translation>Ephemeral messages disabled</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentCore</name>
    <message>
        <source>download_file_default_error</source>
        <translation>Error downloading file %1</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>popup_open_file_error_does_not_exist_message</source>
        <translation>Could not open file : unknown path %1</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentList</name>
    <message>
        <source>popup_error_title</source>
        <translation>Error adding file</translation>
    </message>
    <message>
        <source>popup_error_path_does_not_exist_message</source>
        <translation>File was not found: %1</translation>
    </message>
    <message>
        <source>popup_error_nb_files_not_found_message</source>
        <translation>%1 files were not found</translation>
    </message>
    <message numerus="yes">
        <source>popup_error_max_files_count_message</source>
        <translation>
            <numerusform>You can send 12 files maximum at a time. %n file was ignored</numerusform>
            <numerusform>You can send 12 files maximum at a time. %n files were ignored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_error_file_too_big_message</source>
        <translation>
            <numerusform>%n files were ignored cause they exceed the maximum size. (Size limit=%2)</numerusform>
            <numerusform>%n files were ignored cause they exceed the maximum size. (Size limit=%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_error_unsupported_file_message</source>
        <translation>Unable to get supported mime type for: `%1`.</translation>
    </message>
    <message>
        <source>popup_error_unsupported_files_message</source>
        <translation>Unable to get supported mime type for %1 files.</translation>
    </message>
</context>
<context>
    <name>EventLogProxy</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_reply_message_not_found_error</source>
        <translation>Original message not found. It may have been deleted</translation>
    </message>
</context>
<context>
    <name>MeetingCreationPanel</name>
    <message>
        <source>create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>meeting_failed_to_schedule_toast</source>
        <translation>Failed to create meeting!</translation>
    </message>
    <message>
        <source>meeting_info_created_toast</source>
        <translation>Meeting successfully created</translation>
    </message>
    <message>
        <source>meeting_schedule_creation_in_progress</source>
        <translation>Creation in progress…</translation>
    </message>
    <message>
        <source>meeting_schedule_duration_error_toast</source>
        <translation>The end of the conference must be more recent than its beginning</translation>
    </message>
    <message>
        <source>meeting_schedule_mandatory_field_not_filled_toast</source>
        <translation>Please fill the title and select at least one participant</translation>
    </message>
    <message>
        <source>meeting_schedule_title</source>
        <translation>New meeting</translation>
    </message>
    <message>
        <source>back_action</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>MeetingDetail</name>
    <message>
        <source>export_conference_info_ics_tooltip</source>
        <translation>Export to ICS</translation>
    </message>
    <message>
        <source>meeting_address_copied_to_clipboard_toast</source>
        <translation>Meeting URI copied</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <translation>Delete meeting</translation>
    </message>
    <message>
        <source>meeting_info_join_title</source>
        <translation>Join meeting</translation>
    </message>
    <message>
        <source>meeting_info_organizer_label</source>
        <translation>Organizer</translation>
    </message>
    <message>
        <source>meeting_schedule_timezone_title</source>
        <translation>Timezone</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>meeting_info_edit_accessible_name</source>
        <translation>Edit meeting</translation>
    </message>
    <message>
        <source>meeting_info_options_accessible_name</source>
        <translation>Meeting options</translation>
    </message>
    <message>
        <source>meeting_info_copy_link_accessible_name</source>
        <translation>Copy meeting link</translation>
    </message>
</context>
<context>
    <name>MeetingEditionPanel</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>meeting_failed_to_edit_toast</source>
        <translation>Failed to update meeting !</translation>
    </message>
    <message>
        <source>meeting_info_updated_toast</source>
        <translation>Meeting updated</translation>
    </message>
    <message>
        <source>meeting_schedule_duration_error_toast</source>
        <translation>The end of the conference must be more recent than its beginning</translation>
    </message>
    <message>
        <source>meeting_schedule_edit_in_progress</source>
        <translation>Meeting update in progress…</translation>
    </message>
    <message>
        <source>meeting_schedule_mandatory_field_not_filled_toast</source>
        <translation>Please fill the title and select at least one participant</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>back_action</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>meeting_schedule_subject_accessible_name</source>
        <translation>Meeting title</translation>
    </message>
</context>
<context>
    <name>MeetingForm</name>
    <message>
        <source>day_accessible_name</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>end_time_accessible_name</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <translation>Add participants</translation>
    </message>
    <message>
        <source>meeting_schedule_broadcast_label</source>
        <translation>Webinar</translation>
    </message>
    <message>
        <source>meeting_schedule_description_hint</source>
        <translation>Add a description</translation>
    </message>
    <message>
        <source>meeting_schedule_meeting_label</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>meeting_schedule_send_invitations_title</source>
        <translation>Send an invitation to participants</translation>
    </message>
    <message>
        <source>meeting_schedule_subject_hint</source>
        <translation>Add a title</translation>
    </message>
    <message>
        <source>start_time_accessible_name</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>timezone_accessible_name</source>
        <translation>Timezone</translation>
    </message>
    <message>
        <source>meeting_schedule_subject_accessible_name</source>
        <translation>Meeting title</translation>
    </message>
    <message>
        <source>remove_participant_accessible_name</source>
        <translation>Remove participant %1</translation>
    </message>
</context>
<context>
    <name>MeetingListLayout</name>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>No result found…</translation>
    </message>
    <message>
        <source>meetings_empty_list</source>
        <translation>No meeting</translation>
    </message>
    <message>
        <source>meetings_list_title</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>meetings_search_hint</source>
        <translation>Find meeting</translation>
    </message>
    <message>
        <source>new_meeting_acccessibility_label</source>
        <translation>New meeting</translation>
    </message>
    <message>
        <source>meetings_list_today_accessible_name</source>
        <translation>Go to today</translation>
    </message>
</context>
<context>
    <name>MeetingListView</name>
    <message>
        <source>meeting_info_cancelled</source>
        <translation>Meeting canceled</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <translation>Delete meeting</translation>
    </message>
    <message>
        <source>meetings_list_no_meeting_for_today</source>
        <translation>No meeting for today</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>back_action</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_and_delete_action</source>
        <translation>Cancel and delete</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_dialog_message</source>
        <translation>Would you like to cancel and delete this meeting?</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_action</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_dialog_message</source>
        <translation>Would you like to delete this meeting?</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_only_action</source>
        <translation>Delete only</translation>
    </message>
    <message>
        <source>meetings_add</source>
        <translation>Create meeting</translation>
    </message>
    <message>
        <source>meetings_list_empty</source>
        <translation>No meeting</translation>
    </message>
</context>
<context>
    <name>MeetingParticipantsPanel</name>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <translation>
            <numerusform>%1 selected participant</numerusform>
            <numerusform>%1 selected participants</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <translation>Add participants</translation>
    </message>
    <message>
        <source>back_action</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>UnreadNotification</name>
    <message>
        <source>unread</source>
        <translation>Unread</translation>
    </message>
    <message>
        <source>unread_notification_accessible_name</source>
        <translation>%1 notification badge : %2 unread</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>outgoing</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>message_state_idle</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>message_state_in_progress</source>
        <translation>delivery in progress</translation>
    </message>
    <message>
        <source>message_state_delivered</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>message_state_not_delivered</source>
        <translation>error</translation>
    </message>
    <message>
        <source>message_state_file_transfer_error</source>
        <translation>cannot get file from server</translation>
    </message>
    <message>
        <source>message_state_file_transfer_done</source>
        <translation>file transfer has been completed successfully</translation>
    </message>
    <message>
        <source>message_state_delivered_to_user</source>
        <translation>received</translation>
    </message>
    <message>
        <source>message_state_displayed</source>
        <translation>read</translation>
    </message>
    <message>
        <source>message_state_file_transfer__in_progress</source>
        <translation>file transfer in progress</translation>
    </message>
    <message>
        <source>message_state_pending_delivery</source>
        <translation>pending delivery</translation>
    </message>
    <message>
        <source>message_state_file_transfer_cancelling</source>
        <translation>file transfer canceled</translation>
    </message>
    <message>
        <source>conference_layout_grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Active speaker</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>media_encryption_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post quantum ZRTP</translation>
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
        <translation>Show</translation>
    </message>
    <message>
        <source>hide_action</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>mark_all_read_action</source>
        <translation>Mark all as read</translation>
    </message>
    <message>
        <source>quit_action</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>application_description</source>
        <translation>A SIP client for calls, meetings and chat.</translation>
    </message>
    <message>
        <source>command_line_arg_order</source>
        <translation>Send an order to the application towards a command line</translation>
    </message>
    <message>
        <source>command_line_option_show_help</source>
        <translation>Show this help</translation>
    </message>
    <message>
        <source>command_line_option_show_app_version</source>
        <translation>Show app version</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch</source>
        <translation>Specify the Orvia configuration file to be fetched. It will be merged with the current configuration.</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch_arg</source>
        <translation>URL, path or file</translation>
    </message>
    <message>
        <source>command_line_option_minimized</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>command_line_option_log_to_stdout</source>
        <translation>Log to stdout some debug information while running</translation>
    </message>
    <message>
        <source>command_line_option_print_app_logs_only</source>
        <translation>Print only logs from the application</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_configuration_failed_message</source>
        <translation>Remote provisioning failed : %1</translation>
    </message>
    <message>
        <source>remote_provisioning_dialog</source>
        <translation>Do you want to download and apply remote provisioning from this address ?</translation>
    </message>
    <message>
        <source>configuration_error_detail</source>
        <translation>not reachable</translation>
    </message>
</context>
<context>
    <name>CoreModel</name>
    <message>
        <source>fetching_config_empty_path_failure_error_message</source>
        <translation>Could not get file path for fetching config, return</translation>
    </message>
</context>
<context>
    <name>OIDCModel</name>
    <message>
        <source>OAuthHttpServerReplyHandler is not listening</source>
        <translation>OAuthHttpServerReplyHandler is not listening</translation>
    </message>
    <message>
        <source>oidc_authentication_request_temporary_credentials_message</source>
        <translation>Requesting temporary credentials</translation>
    </message>
    <message>
        <source>oidc_authentication_request_authorization_message</source>
        <translation>Requesting authorization</translation>
    </message>
    <message>
        <source>oidc_authentication_request_token_message</source>
        <translation>Requesting access token</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_token_message</source>
        <translation>Refreshing access token</translation>
    </message>
    <message>
        <source>oidc_authentication_request_auth_message</source>
        <translation>Requesting authorization from browser</translation>
    </message>
    <message>
        <source>oidc_authentication_not_authenticated_message</source>
        <translation>Not authenticated</translation>
    </message>
    <message>
        <source>oidc_authentication_temporary_credentials_message</source>
        <translation>Temporary credentials received</translation>
    </message>
    <message>
        <source>oidc_authentication_granted_message</source>
        <translation>Authentication granted</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_message</source>
        <translation>Refreshing token</translation>
    </message>
    <message>
        <source>oidc_authentication_timeout_message</source>
        <translation>Timeout: Not authenticated</translation>
    </message>
    <message>
        <source>oidc_authentication_empty_reply_error</source>
        <translation>OIDC reply is empty !</translation>
    </message>
    <message>
        <source>oidc_authentication_no_auth_found_in_config_error</source>
        <translation>No authorization endpoint found in OpenID configuration</translation>
    </message>
    <message>
        <source>oidc_authentication_no_token_found_in_config_error</source>
        <translation>No token endpoint found in OpenID configuration</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_address_error</source>
        <translation>The sign-in server gave an address that is not secure (https)</translation>
    </message>
    <message>
        <source>oidc_authentication_network_error</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>oidc_authentication_server_error</source>
        <translation>Server error</translation>
    </message>
    <message>
        <source>oidc_authentication_token_not_found_error</source>
        <translation>OAuth token not found</translation>
    </message>
    <message>
        <source>oidc_authentication_token_secret_not_found_error</source>
        <translation>OAuth token secret not found</translation>
    </message>
    <message>
        <source>oidc_authentication_callback_not_verified_error</source>
        <translation>OAuth callback not verified</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>main_window_core_starting</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>main_window_core_ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>information_popup_connexion_succeed_title</source>
        <translation>Connection succeed</translation>
    </message>
    <message>
        <source>information_popup_connexion_succeed_message</source>
        <translation>You are logged in %1 mode</translation>
    </message>
    <message>
        <source>interoperable</source>
        <translation>interoperable</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_title</source>
        <translation>Call forwarded</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_message</source>
        <translation>Your correspondent has been transferred to the selected contact</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <translation>Changes have been saved</translation>
    </message>
</context>
<context>
    <name>AbstractWindow</name>
    <message>
        <source>fps_counter</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>contact_dialog_pick_phone_number_or_sip_address_title</source>
        <translation>Choose a SIP number or address</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>dialog_call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>contacts_add</source>
        <translation>Add a contact</translation>
    </message>
    <message>
        <source>contacts_list_empty</source>
        <translation>No contact at the moment</translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <translation>No contact at the moment</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>No result…</translation>
    </message>
    <message>
        <source>bottom_navigation_contacts_label</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>create_contact_accessible_name</source>
        <translation>Create new contact</translation>
    </message>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Find contact</translation>
    </message>
    <message>
        <source>contact_new_title</source>
        <translation>New contact</translation>
    </message>
    <message>
        <source>create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>contact_edit_title</source>
        <translation>Edit contact</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>contact_dialog_delete_title</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>contact_dialog_delete_message</source>
        <translation>This contact will be permanently deleted.</translation>
    </message>
    <message>
        <source>contact_deleted_toast</source>
        <translation>Contact deleted</translation>
    </message>
    <message>
        <source>contact_deleted_message</source>
        <translation>%1 has been deleted</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>bottom_navigation_calls_label</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>open_calls_page_accessible_name</source>
        <translation>Open calls pages</translation>
    </message>
    <message>
        <source>bottom_navigation_contacts_label</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>open_contacts_page_accessible_name</source>
        <translation>Open contacts page</translation>
    </message>
    <message>
        <source>open_conversations_page_accessible_name</source>
        <translation>Open conversations page</translation>
    </message>
    <message>
        <source>bottom_navigation_meetings_label</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>open_contact_page_accessible_name</source>
        <translation>Open meetings page</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_title</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_message</source>
        <translation>You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_do_not_save</source>
        <translation>Do not save</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Call in progress</source>
        <translation>Call in progress</translation>
    </message>
    <message>
        <source>Meeting in progress: %1</source>
        <translation>Meeting in progress: %1</translation>
    </message>
    <message>
        <source>Call in progress: %1</source>
        <translation>Call in progress: %1</translation>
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
        <translation>Find contact, call %1</translation>
    </message>
    <message>
        <source>searchbar_placeholder_text_chat_feature_enabled</source>
        <translation>or send message …</translation>
    </message>
    <message>
        <source>searchbar_suggestions_accessible_name</source>
        <translation>Searchbar suggestions</translation>
    </message>
    <message>
        <source>main_auto_answer_enabled_accessible_name</source>
        <translation>Automatic call answering is enabled</translation>
    </message>
    <message>
        <source>do_not_disturb_accessible_name</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <source>contact_presence_status_disable_do_not_disturb</source>
        <translation>Disable do not disturb</translation>
    </message>
    <message>
        <source>contact_presence_status_enable_do_not_disturb</source>
        <translation>Enable do not disturb</translation>
    </message>
    <message>
        <source>account_list_accessible_name</source>
        <translation>account list</translation>
    </message>
    <message>
        <source>application_options_accessible_name</source>
        <translation>Application options</translation>
    </message>
    <message>
        <source>drawer_menu_manage_account</source>
        <translation>My account</translation>
    </message>
    <message>
        <source>settings_title</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>recordings_title</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>help_title</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>help_quit_title</source>
        <translation>Quit the app</translation>
    </message>
    <message>
        <source>drawer_menu_add_account</source>
        <translation>Add an account</translation>
    </message>
    <message>
        <source>quit_app_question</source>
        <translation>Quit %1 ?</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>no_voicemail_uri_error_message</source>
        <translation>The voicemail URI is not defined.</translation>
    </message>
</context>
<context>
    <name>AccountListView</name>
    <message>
        <source>add_an_account</source>
        <translation>Add an account</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>set_capture_device_error</source>
        <translation>Cannot set Capture device. The ID cannot be matched with an existant device : %1</translation>
    </message>
    <message>
        <source>set_playback_device_error</source>
        <translation>Cannot set Playback device. The ID cannot be matched with an existant device : %1</translation>
    </message>
</context>
<context>
    <name>SettingsCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_locked_error</source>
        <translation>This setting is locked by the configuration and cannot be changed: %1</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>unknown_audio_device_name</source>
        <translation>Unknown device name</translation>
    </message>
    <message>
        <source>voice_recording_duration</source>
        <translation>Voice recording (%1)</translation>
    </message>
    <message>
        <source>conference_invitation</source>
        <translation>Meeting invitation</translation>
    </message>
    <message>
        <source>conference_invitation_updated</source>
        <translation>Meeting modification</translation>
    </message>
    <message>
        <source>conference_invitation_cancelled</source>
        <translation>Meeting cancellation</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_by_us_label</source>
        <translation>&lt;i&gt;You have deleted this message&lt;/i&gt;</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_label</source>
        <translation>&lt;i&gt;This message has been deleted&lt;/i&gt;</translation>
    </message>
    <message>
        <source>call_error_uninterpretable_sip_address</source>
        <translation>The calling address is not an interpretable SIP address : %1</translation>
    </message>
    <message>
        <source>group_call_error_no_account</source>
        <translation>No default account found, can't create group call</translation>
    </message>
    <message>
        <source>group_call_error_creation</source>
        <translation>Group call couldn't be created</translation>
    </message>
    <message>
        <source>group_call_error_participants_invite</source>
        <translation>Couldn't invite participants to group call</translation>
    </message>
    <message>
        <source>Dummy subject</source>
        <translation>Dummy subject</translation>
    </message>
    <message>
        <source>Your account is offline. Reconnect before placing a call.</source>
        <translation>Your account is offline. Reconnect before placing a call.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message numerus="yes">
        <source>duration_number_of_days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>information_popup_call_not_created_message</source>
        <translation>The call could not be created</translation>
    </message>
    <message>
        <source>contact_presence_status_available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>contact_presence_status_busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>contact_presence_status_do_not_disturb</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <source>contact_presence_status_offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>contact_presence_status_away</source>
        <translation>Idle/Away</translation>
    </message>
    <message>
        <source>today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message numerus="yes">
        <source>number_of_years</source>
        <translation>
            <numerusform>one year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_month</source>
        <translation>
            <numerusform>one month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_weeks</source>
        <translation>
            <numerusform>one week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_days</source>
        <translation>
            <numerusform>one day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nSeconds</source>
        <translation>
            <numerusform>%1 second</numerusform>
            <numerusform>%1 seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nMinute</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nHour</source>
        <translation>
            <numerusform>%1 hour</numerusform>
            <numerusform>%1 hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nDay</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nWeek</source>
        <translation>
            <numerusform>%1 week</numerusform>
            <numerusform>%1 weeks</numerusform>
        </translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_group_call_not_created_message</source>
        <translation>Group call couldn't be created</translation>
    </message>
    <message>
        <source>call_zrtp_token_verification_possible_characters</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_chatroom_creation_error_message</source>
        <translation>Failed to create 1-1 conversation with %1 !</translation>
    </message>
    <message>
        <source>chat_error</source>
        <translation>Error in the chat</translation>
    </message>
    <message>
        <source>chat_message_reply_error</source>
        <translation>Cannot reply to invalid message</translation>
    </message>
    <message>
        <source>chat_message_edit_error</source>
        <translation>Cannot modify invalid message</translation>
    </message>
    <message>
        <source>chat_message_forward_error</source>
        <translation>Cannot forward an invalid message</translation>
    </message>
    <message>
        <source>recorder_error</source>
        <translation>Error with the recorder</translation>
    </message>
    <message>
        <source>info_popup_reply_message_error</source>
        <translation>Could not send reply message : %1</translation>
    </message>
    <message>
        <source>info_popup_edited_message_error</source>
        <translation>Could not send edited message : %1</translation>
    </message>
    <message>
        <source>info_popup_forward_message_error</source>
        <translation>Could not forward message : %1</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_error_message</source>
        <translation>Could not send voice message : %1</translation>
    </message>
    <message>
        <source>info_popup_send_reply_message_error_message</source>
        <translation>Failed to create reply message</translation>
    </message>
    <message>
        <source>info_popup_send_edited_message_error_message</source>
        <translation>Failed to create edited message</translation>
    </message>
    <message>
        <source>info_popup_send_forward_message_error_message</source>
        <translation>Failed to create forward message</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_sending_error_message</source>
        <translation>Failed to create message from record</translation>
    </message>
</context>
<context>
    <name>NumericPad</name>
    <message>
        <source>numpad_longpress_accessible_name</source>
        <translation>%1 longpress %2</translation>
    </message>
    <message>
        <source>call_accessible_name</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>erase_accessible_name</source>
        <translation>Erase</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>show_accessible_name</source>
        <translation>Show %1</translation>
    </message>
    <message>
        <source>hide_accessible_name</source>
        <translation>Hide %1</translation>
    </message>
    <message>
        <source>textfield_custom_button_accessible_name</source>
        <translation>%1 button on %2</translation>
    </message>
</context>
<context>
    <name>DecoratedTextField</name>
    <message>
        <source>textfield_error_message_cannot_be_empty</source>
        <translation>can not be empty</translation>
    </message>
    <message>
        <source>textfield_error_message_unknown_format</source>
        <translation>Unknown format</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Open dialer</source>
        <translation>Open dialer</translation>
    </message>
    <message>
        <source>search_bar_accessible_name</source>
        <translation>Search bar : %1</translation>
    </message>
    <message>
        <source>clear_text_input_acccessibility_label</source>
        <translation>Clear text input</translation>
    </message>
</context>
<context>
    <name>PhoneNumberInput</name>
    <message>
        <source>prefix_phone_number_accessible_name</source>
        <translation>%1 prefix</translation>
    </message>
    <message>
        <source>number_phone_number_accessible_name</source>
        <translation>%1 number</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <source>combobox_with_value_accessible_name</source>
        <translation>%1 current value %2</translation>
    </message>
</context>
<context>
    <name>AccountModel</name>
    <message>
        <source>set_account_params_failed_error_message</source>
        <translation>Unable to change the account settings</translation>
    </message>
    <message>
        <source>set_conference_factory_address_failed_error_message</source>
        <translation>Unable to set the conversation server address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_audio_conference_factory_address_failed_error_message</source>
        <translation>Unable to set the meeting server address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_voicemail_address_failed_error_message</source>
        <translation>Unable to set voicemail address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_mwi_server_address_failed_error_message</source>
        <translation>Unable to set voicemail server address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_server_address_failed_error_message</source>
        <translation>Unable to set server address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_outbound_proxy_uri_failed_error_message</source>
        <translation>Unable to set outbound proxy uri from address %1. Please make sure it matches the following format : sip:host&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; is optional)</translation>
    </message>
</context>
<context>
    <name>AccountDeviceList</name>
    <message>
        <source>manage_account_no_device_found_error_message</source>
        <translation>Error retrieving devices : %1</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>assistant_register_phone_number_invalid</source>
        <translation>Invalid phone number</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>assistant_already_have_an_account</source>
        <translation>Already have an account ?</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>assistant_account_register_with_phone_number</source>
        <translation>Register with a phone number</translation>
    </message>
    <message>
        <source>assistant_account_register_with_email</source>
        <translation>Register with email</translation>
    </message>
    <message>
        <source>username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>phone_number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>assistant_account_register_password_confirmation</source>
        <translation>Password confirmation</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 mandatory</translation>
    </message>
    <message>
        <source>assistant_dialog_cgu_and_privacy_policy_message</source>
        <translation>I accept the %1 and the %2</translation>
    </message>
    <message>
        <source>assistant_dialog_general_terms_label</source>
        <translation>terms of use</translation>
    </message>
    <message>
        <source>assistant_dialog_privacy_policy_label</source>
        <translation>privacy policy</translation>
    </message>
    <message>
        <source>assistant_account_create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_username_error</source>
        <translation>Please enter a username</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_password_error</source>
        <translation>Please enter a password</translation>
    </message>
    <message>
        <source>assistant_account_create_confirm_password_error</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_number_error</source>
        <translation>Please enter a phone number</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_email_error</source>
        <translation>Please enter an email</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_title</source>
        <translation>Phone number validation not available</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_text</source>
        <translation>Phone number validation is not available, please use email account creation process</translation>
    </message>
    <message>
        <source>register_with_email_button</source>
        <translation>Register with an email</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>assistant_register_browser_step_timeout</source>
        <translation>The validation in the web browser was not completed in time. Please try again.</translation>
    </message>
    <message>
        <source>assistant_register_no_sip_address</source>
        <translation>The account service did not give the new account's address</translation>
    </message>
    <message>
        <source>assistant_account_login_already_connected_error</source>
        <translation>The account is already connected</translation>
    </message>
    <message>
        <source>assistant_account_login_address_configuration_error</source>
        <translation>Unable to configure address: `%1`.</translation>
    </message>
    <message>
        <source>assistant_account_login_params_configuration_error</source>
        <translation>Unable to configure account settings.</translation>
    </message>
    <message>
        <source>assistant_account_add_error</source>
        <translation>Unable to add account.</translation>
    </message>
    <message>
        <source>assistant_account_login_forbidden_error</source>
        <translation>Username and password do not match</translation>
    </message>
    <message>
        <source>assistant_account_login_error</source>
        <translation>Error during connection</translation>
    </message>
    <message>
        <source>Enter a valid SIP server address, for example sip.example.org:5060 or sips:sip.example.org:5061.</source>
        <translation>Enter a valid SIP server address, for example sip.example.org:5060 or sips:sip.example.org:5061.</translation>
    </message>
</context>
<context>
    <name>AccountCore</name>
    <message>
        <source>drawer_menu_account_connection_status_cleared</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_progress</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_refreshing</source>
        <translation>Refreshing…</translation>
    </message>
    <message>
        <source>manage_account_status_cleared_summary</source>
        <translation>Account disabled, you will not receive calls or messages.</translation>
    </message>
    <message>
        <source>manage_account_status_connected_summary</source>
        <translation>You are online and reachable.</translation>
    </message>
    <message>
        <source>manage_account_status_failed_summary</source>
        <translation>Connection error, check your settings.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>default_account_connection_state_error_toast</source>
        <translation>Error during connection</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>assistant_login_third_party_sip_account_title</source>
        <translation>Third-party SIP account</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning</source>
        <translation>Remote provisioning</translation>
    </message>
    <message>
        <source>assistant_login_download_remote_config</source>
        <translation>Download a remote configuration</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning_url</source>
        <translation>Please enter the setup link provided to you :</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <translation>Remote provisioning link</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>validate</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Connection timed out. Check the server address and try again.</source>
        <translation>Connection timed out. Check the server address and try again.</translation>
    </message>
</context>
<context>
    <name>utils</name>
    <message>
        <source>codec_install</source>
        <translation>Codec installation</translation>
    </message>
    <message>
        <source>download_codec</source>
        <translation>Download codec %1 (%2) ?</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_codec_install_success_text</source>
        <translation>The codec has been successfully installed.</translation>
    </message>
    <message>
        <source>information_popup_codec_install_error_text</source>
        <translation>The codec could not be installed.</translation>
    </message>
    <message>
        <source>information_popup_codec_save_error_text</source>
        <translation>The codec could not be saved.</translation>
    </message>
    <message>
        <source>information_popup_codec_download_error_text</source>
        <translation>The codec could not be downloaded.</translation>
    </message>
    <message>
        <source>loading_popup_codec_install_progress</source>
        <translation>Download in progress…</translation>
    </message>
</context>
<context>
    <name>FriendCore</name>
    <message>
        <source>sip_address</source>
        <translation>SIP address</translation>
    </message>
    <message>
        <source>device_id</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_invalid_address_message</source>
        <translation>Invalid address</translation>
    </message>
    <message>
        <source>information_popup_contact_not_saved_message</source>
        <translation>The contact could not be saved. Try again.</translation>
    </message>
</context>
<context>
    <name>MagicSearchList</name>
    <message>
        <source>device_id</source>
        <translation>Phone</translation>
    </message>
</context>
<context>
    <name>PopupButton</name>
    <message>
        <source>open_popup_panel_accessible_name</source>
        <translation>Open %1 popup</translation>
    </message>
    <message>
        <source>close_popup_panel_accessible_name</source>
        <translation>Close %1 popup</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>call_error_no_response_toast</source>
        <translation>No response</translation>
    </message>
    <message>
        <source>call_error_forbidden_resource_toast</source>
        <translation>403 : Forbidden resource</translation>
    </message>
    <message>
        <source>call_error_user_declined_toast</source>
        <translation>User declined the call</translation>
    </message>
    <message>
        <source>call_error_user_not_found_toast</source>
        <translation>User was not found</translation>
    </message>
    <message>
        <source>call_error_not_answered_toast</source>
        <translation>Request timeout</translation>
    </message>
    <message>
        <source>call_error_user_busy_toast</source>
        <translation>User is busy</translation>
    </message>
    <message>
        <source>call_error_io_error_toast</source>
        <translation>Unavailable service or network error</translation>
    </message>
    <message>
        <source>call_error_do_not_disturb_toast</source>
        <translation>User cannot be disturbed</translation>
    </message>
    <message>
        <source>call_error_incompatible_media_params_toast</source>
        <translation>User can't accept your call</translation>
    </message>
    <message>
        <source>call_error_temporarily_unavailable_toast</source>
        <translation>Temporarily unavailable</translation>
    </message>
    <message>
        <source>call_error_server_timeout_toast</source>
        <translation>Server timeout</translation>
    </message>
</context>
<context>
    <name>CallCore</name>
    <message>
        <source>call_record_end_message</source>
        <translation>Recording ended</translation>
    </message>
    <message>
        <source>call_record_saved_in_file_message</source>
        <translation>Recording has been saved in file : %1</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>call_record_start_failed_message</source>
        <translation>The recording could not be started</translation>
    </message>
    <message>
        <source>call_video_source_failed_message</source>
        <translation>The video stopped: %1</translation>
    </message>
    <message>
        <source>media_encryption_none</source>
        <translation>None</translation>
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
        <translation>Post quantum ZRTP</translation>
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
        <translation>Bandwidth : %1 %2 kbits/s %3 %4 kbits/s</translation>
    </message>
    <message>
        <source>call_stats_loss_rate_label</source>
        <translation>Loss rate: %1% %2%</translation>
    </message>
    <message>
        <source>call_stats_jitter_buffer_label</source>
        <translation>Jitter buffer : %1 ms</translation>
    </message>
    <message>
        <source>call_stats_resolution_label</source>
        <translation>Video resolution: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>call_stats_fps_label</source>
        <translation>FPS : %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>remote_group_call</source>
        <translation>Remote group call</translation>
    </message>
    <message>
        <source>local_group_call</source>
        <translation>Local group call</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_merge_calls_failed_message</source>
        <translation>Failed to merge calls !</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>new_call_alert_accessible_name</source>
        <translation>New call from %1</translation>
    </message>
    <message>
        <source>new_message_alert_accessible_name</source>
        <translation>New message on chatroom %1</translation>
    </message>
    <message>
        <source>new_voice_message</source>
        <translation>Voice message received!</translation>
    </message>
    <message>
        <source>new_file_message</source>
        <translation>File received!</translation>
    </message>
    <message>
        <source>new_chat_room_message</source>
        <translation>New message received!</translation>
    </message>
    <message>
        <source>new_chat_room_messages</source>
        <translation>New messages received !</translation>
    </message>
</context>
<context>
    <name>NotificationBackend</name>
    <message>
        <source>incoming_call</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>accept_button</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>decline_button</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>PresenceNoteLayout</name>
    <message>
        <source>contact_presence_note_title</source>
        <translation>Custom message</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>contact_presence_reset_status</source>
        <translation>Reset status</translation>
    </message>
    <message>
        <source>contact_presence_custom_status</source>
        <translation>Custom status</translation>
    </message>
    <message>
        <source>contact_presence_button_set_custom_status</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>contact_presence_button_edit_custom_status</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>contact_presence_button_delete_custom_status</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>PresenceSetCustomStatus</name>
    <message>
        <source>contact_presence_button_set_custom_status_title</source>
        <translation>Set a custom status message</translation>
    </message>
    <message>
        <source>contact_presence_button_save_custom_status</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Voicemail</name>
    <message>
        <source>voicemail_accessible_name</source>
        <translation>Voicemail</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_voicemail_address_undefined_message</source>
        <translation>The voicemail URI is not defined.</translation>
    </message>
    <message>
        <source>account_settings_name_accessible_name</source>
        <translation>Account settings of %1</translation>
    </message>
    <message>
        <source>account_picture_accessible_name</source>
        <translation>Change the picture of %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>dialog_confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>InformationPopup</name>
    <message>
        <source>information_popup_close_accessible_name</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LoadingPopup</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NumericPadPopup</name>
    <message>
        <source>numeric_pad_accessible_name</source>
        <translation>Numeric Pad</translation>
    </message>
    <message>
        <source>close_numeric_pad_accessible_name</source>
        <translation>Close numeric pad</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>account_settings_dialog_invalid_password_title</source>
        <translation>Authentication required</translation>
    </message>
    <message>
        <source>account_settings_dialog_invalid_password_message</source>
        <translation>Login failed for account %1. You can enter your password again or check your account settings.</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 mandatory</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <translation>Please enter a password</translation>
    </message>
</context>
<context>
    <name>ZrtpAuthenticationDialog</name>
    <message>
        <source>call_dialog_zrtp_validate_trust_title</source>
        <translation>Security check</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_message</source>
        <translation>To ensure encryption, we need to authenticate your contact's device. Please exchange your codes:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_warning_message</source>
        <translation>To ensure encryption, we need to re-authenticate your contact's device. Exchange your codes:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_local_code_label</source>
        <translation>Your code :</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_remote_code_label</source>
        <translation>Corresponding code :</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match_text</source>
        <translation>The provided code does not match.</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_security_alert_message</source>
        <translation>The confidentiality of your call may be compromised!</translation>
    </message>
    <message>
        <source>call_action_hang_up</source>
        <translation>Hang up</translation>
    </message>
</context>
<context>
    <name>NotificationReceivedCall</name>
    <message>
        <source>call_audio_incoming</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>dialog_accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>dialog_deny</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>LoginLayout</name>
    <message>
        <source>help_about_title</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>About Orvia</source>
        <translation>About Orvia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 mandatory</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_username</source>
        <translation>Please enter a username</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <translation>Please enter a password</translation>
    </message>
    <message>
        <source>assistant_forgotten_password</source>
        <translation>Forgotten password ?</translation>
    </message>
</context>
<context>
    <name>RegisterCheckingPage</name>
    <message>
        <source>return_accessible_name</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>confirm_register_title</source>
        <translation>Register | Confirm your %1</translation>
    </message>
    <message>
        <source>email</source>
        <translation>email</translation>
    </message>
    <message>
        <source>phone_number</source>
        <translation>phone number</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_explanation</source>
        <translation>We have sent you a verification code to your %1 %2&lt;br&gt;Please enter it below</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_did_not_receive_code</source>
        <translation>Didn't receive the code?</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_resend_code</source>
        <translation>Resend code</translation>
    </message>
</context>
<context>
    <name>SecurityModePage</name>
    <message>
        <source>manage_account_choose_mode_title</source>
        <translation>Choose your mode</translation>
    </message>
    <message>
        <source>manage_account_choose_mode_message</source>
        <translation>You can change the mode later.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_title</source>
        <translation>End to end encryption</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_summary</source>
        <translation>This mode guarantees the confidentiality of all your communications. Our end-to-end encryption technology ensures maximum security for all your communications.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_title</source>
        <translation>Interoperable</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_summary</source>
        <translation>This mode allows you to benefit from all the features of Orvia, while remaining interoperable with any other SIP service.</translation>
    </message>
    <message>
        <source>dialog_continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>welcome_page_title</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>welcome_page_subtitle</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>welcome_carousel_skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>welcome_page_1_message</source>
        <translation>A &lt;b&gt;secured&lt;/b&gt;,&lt;br&gt; &lt;b&gt;open source&lt;/b&gt; and &lt;b&gt;independent&lt;/b&gt; communication application.</translation>
    </message>
    <message>
        <source>welcome_page_2_title</source>
        <translation>Secured</translation>
    </message>
    <message>
        <source>welcome_page_2_message</source>
        <translation>Your communications are secure thanks to &lt;br&gt;&lt;b&gt;End-to-end encryption&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>welcome_page_3_title</source>
        <translation>Open Source</translation>
    </message>
    <message>
        <source>welcome_page_3_message</source>
        <translation>An open source application and a &lt;b&gt;free service&lt;/b&gt; &lt;br&gt;for &lt;b&gt;everyone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentModel</name>
    <message>
        <source>download_error_object_doesnt_exist</source>
        <translation>Internal error : message object associated to this content does not exist anymore !</translation>
    </message>
    <message>
        <source>download_file_server_error</source>
        <translation>Error while trying to download content : %1</translation>
    </message>
    <message>
        <source>download_file_error_no_safe_file_path</source>
        <translation>Unable to create safe file path for: %1</translation>
    </message>
    <message>
        <source>download_file_error_file_transfer_unavailable</source>
        <translation>This file was already downloaded and is no more on the server. Your peer have to resend it if you want to get it</translation>
    </message>
    <message>
        <source>download_file_error_null_name</source>
        <translation>Content name is null, can't download it !</translation>
    </message>
    <message>
        <source>download_file_error_unable_to_download</source>
        <translation>Unable to download file of entry %1</translation>
    </message>
</context>
<context>
    <name>ChatCore</name>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>info_toast_deleted_message_history</source>
        <translation>Message history has been deleted</translation>
    </message>
</context>
<context>
    <name>SsoWaitingPage</name>
    <message>
        <source>oidc_connection_waiting_message</source>
        <translation>Trying to connect to single sign on on web page ...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CliModel</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_cli_unsupported_scheme_message</source>
        <translation>Not a valid URI: `%1`. Unsupported scheme: `%2`.</translation>
    </message>
</context>
<context>
    <name>DebugSettingsPlaceholder</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>About Orvia</source>
        <translation>About Orvia</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>View local logs or contact Orvia for help.</source>
        <translation>View local logs or contact Orvia for help.</translation>
    </message>
    <message>
        <source>Orvia diagnostics</source>
        <translation>Orvia diagnostics</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Light theme</source>
        <translation>Light theme</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Dark theme</translation>
    </message>
</context>
<context>
    <name>OrviaAboutContent</name>
    <message>
        <source>Your business phone, wherever you work.</source>
        <translation>Your business phone, wherever you work.</translation>
    </message>
    <message>
        <source>Calls, messages and your team in one simple workspace. Connect Orvia to your company's phone system and keep your business conversations together.</source>
        <translation>Calls, messages and your team in one simple workspace. Connect Orvia to your company's phone system and keep your business conversations together.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visit</translation>
    </message>
    <message>
        <source>Contact Orvia</source>
        <translation>Contact Orvia</translation>
    </message>
    <message>
        <source>Call Orvia</source>
        <translation>Call Orvia</translation>
    </message>
    <message>
        <source>Email Orvia</source>
        <translation>Email Orvia</translation>
    </message>
    <message>
        <source>Software licenses</source>
        <translation>Software licenses</translation>
    </message>
</context>
<context>
    <name>SIPLoginPage</name>
    <message>
        <source>Your work phone.
Wherever you work.</source>
        <translation>Your work phone.
Wherever you work.</translation>
    </message>
    <message>
        <source>Call extensions and customers</source>
        <translation>Call extensions and customers</translation>
    </message>
    <message>
        <source>Keep team conversations together</source>
        <translation>Keep team conversations together</translation>
    </message>
    <message>
        <source>Reach your contacts quickly</source>
        <translation>Reach your contacts quickly</translation>
    </message>
    <message>
        <source>Connect your work phone</source>
        <translation>Connect your work phone</translation>
    </message>
    <message>
        <source>Enter the account details from your phone system administrator.</source>
        <translation>Enter the account details from your phone system administrator.</translation>
    </message>
    <message>
        <source>Extension or SIP username</source>
        <translation>Extension or SIP username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Use a hostname or IP address, with a port if provided.</source>
        <translation>Use a hostname or IP address, with a port if provided.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connection: %1</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Hide connection options</source>
        <translation>Hide connection options</translation>
    </message>
    <message>
        <source>Connection options</source>
        <translation>Connection options</translation>
    </message>
    <message>
        <source>Transport, display name and optional server settings</source>
        <translation>Transport, display name and optional server settings</translation>
    </message>
    <message>
        <source>Only change these if your administrator asks.</source>
        <translation>Only change these if your administrator asks.</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatic (recommended)</translation>
    </message>
    <message>
        <source>Display name (optional)</source>
        <translation>Display name (optional)</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Authentication ID (if different)</source>
        <translation>Authentication ID (if different)</translation>
    </message>
    <message>
        <source>Authentication ID</source>
        <translation>Authentication ID</translation>
    </message>
    <message>
        <source>Registrar URI (optional)</source>
        <translation>Registrar URI (optional)</translation>
    </message>
    <message>
        <source>Registrar URI</source>
        <translation>Registrar URI</translation>
    </message>
    <message>
        <source>Outbound proxy (optional)</source>
        <translation>Outbound proxy (optional)</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Outbound proxy</translation>
    </message>
    <message>
        <source>Connecting to your phone system</source>
        <translation>Connecting to your phone system</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Back to Orvia</source>
        <translation>Back to Orvia</translation>
    </message>
    <message>
        <source>Enter your phone system's server address.</source>
        <translation>Enter your phone system's server address.</translation>
    </message>
    <message>
        <source>Use at most 256 characters.</source>
        <translation>Use at most 256 characters.</translation>
    </message>
    <message>
        <source>The server address cannot contain spaces.</source>
        <translation>The server address cannot contain spaces.</translation>
    </message>
    <message>
        <source>The port must be a number from 0 to 65535.</source>
        <translation>The port must be a number from 0 to 65535.</translation>
    </message>
    <message>
        <source>Enter a valid SIP server address, for example sip.example.org:5060 or sips:sip.example.org:5061.</source>
        <translation>Enter a valid SIP server address, for example sip.example.org:5060 or sips:sip.example.org:5061.</translation>
    </message>
    <message>
        <source>Enter your extension or SIP username.</source>
        <translation>Enter your extension or SIP username.</translation>
    </message>
    <message>
        <source>The username cannot contain spaces.</source>
        <translation>The username cannot contain spaces.</translation>
    </message>
    <message>
        <source>Enter the username alone, without a scheme or a port.</source>
        <translation>Enter the username alone, without a scheme or a port.</translation>
    </message>
    <message>
        <source>The username can hold only Latin letters, digits and signs such as - _ . +</source>
        <translation>The username can hold only Latin letters, digits and signs such as - _ . +</translation>
    </message>
    <message>
        <source>Enter your account password.</source>
        <translation>Enter your account password.</translation>
    </message>
    <message>
        <source>The password cannot contain line breaks.</source>
        <translation>The password cannot contain line breaks.</translation>
    </message>
    <message>
        <source>The display name cannot contain line breaks.</source>
        <translation>The display name cannot contain line breaks.</translation>
    </message>
    <message>
        <source>The authentication ID cannot contain spaces.</source>
        <translation>The authentication ID cannot contain spaces.</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensesDialog</name>
    <message>
        <source>Branding, design and modifications: Copyright © 2026 Orvia.</source>
        <translation>Branding, design and modifications: Copyright © 2026 Orvia.</translation>
    </message>
    <message>
        <source>This application includes Vantrope Desktop and related components.</source>
        <translation>This application includes Vantrope Desktop and related components.</translation>
    </message>
    <message>
        <source>Vantrope Desktop: Copyright © the Vantrope Desktop authors.</source>
        <translation>Vantrope Desktop: Copyright © the Vantrope Desktop authors.</translation>
    </message>
    <message>
        <source>The Qt libraries are Copyright © The Qt Company Ltd. and other contributors.</source>
        <translation>The Qt libraries are Copyright © The Qt Company Ltd. and other contributors.</translation>
    </message>
    <message>
        <source>These components keep their own GNU GPL and LGPL notices and the notices of the other parties whose work they contain.</source>
        <translation>These components keep their own GNU GPL and LGPL notices and the notices of the other parties whose work they contain.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.</source>
        <translation>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.</translation>
    </message>
    <message>
        <source>Software licenses</source>
        <translation>Software licenses</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Source code</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>VoicemailIndicator</name>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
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
        <translation>Unable to open: `%1`</translation>
    </message>
    <message>
        <source>sound_player_play_error</source>
        <translation>Unable to play %1</translation>
    </message>
    <message>
        <source>sound_player_pause_error</source>
        <translation>Unable to pause</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>record_list_title</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>record_list_search_hint</source>
        <translation>Search a record</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>No result…</translation>
    </message>
    <message>
        <source>record_list_empty</source>
        <translation>No record</translation>
    </message>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <translation>Back to previous menu</translation>
    </message>
    <message>
        <source>record_export_accessible_name</source>
        <translation>Export the record</translation>
    </message>
    <message>
        <source>record_delete_accessible_name</source>
        <translation>Delete the record</translation>
    </message>
    <message>
        <source>record_delete_confirmation_message</source>
        <translation>Do you really want to delete this record?</translation>
    </message>
    <message>
        <source>record_export_error</source>
        <translation>The record could not be exported.</translation>
    </message>
    <message>
        <source>record_delete_error</source>
        <translation>The record could not be deleted.</translation>
    </message>
</context>
<context>
    <name>CallSettingsPanel</name>
    <message>
        <source>close_name_panel_accessible_button</source>
        <translation>Close %1 panel</translation>
    </message>
</context>
<context>
    <name>CallListView</name>
    <message>
        <source>meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>paused_call_or_meeting</source>
        <translation>%1 paused</translation>
    </message>
    <message>
        <source>ongoing_call_or_meeting</source>
        <translation>Ongoing %1</translation>
    </message>
    <message>
        <source>transfer_call_name_accessible_name</source>
        <translation>Transfer call %1</translation>
    </message>
    <message>
        <source>resume_call_name_accessible_name</source>
        <translation>Resume %1 call</translation>
    </message>
    <message>
        <source>pause_call_name_accessible_name</source>
        <translation>Pause %1 call</translation>
    </message>
    <message>
        <source>end_call_name_accessible_name</source>
        <translation>End %1 call</translation>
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
        <translation>Encryption :</translation>
    </message>
    <message>
        <source>call_stats_media_encryption</source>
        <translation>Media encryption : %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_cipher_algo</source>
        <translation>Encryption algorithm : %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_key_agreement_algo</source>
        <translation>Key agreement algorithm: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_hash_algo</source>
        <translation>Hash algorithm : %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_auth_tag_algo</source>
        <translation>Authentication algorithm : %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_sas_algo</source>
        <translation>SAS algorithm : %1</translation>
    </message>
    <message>
        <source>call_zrtp_validation_button_label</source>
        <translation>Encryption validation</translation>
    </message>
</context>
<context>
    <name>MultimediaSettings</name>
    <message>
        <source>multimedia_settings_ringer_title</source>
        <translation>Ringtone - Incoming calls</translation>
    </message>
    <message>
        <source>multimedia_settings_speaker_title</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_title</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>multimedia_settings_camera_title</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>choose_something_accessible_name</source>
        <translation>Choose %1</translation>
    </message>
    <message>
        <source>device_volume_accessible_name</source>
        <translation>%1 volume</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_level_accessible_name</source>
        <translation>Microphone level</translation>
    </message>
</context>
<context>
    <name>WaitingRoom</name>
    <message>
        <source>multimedia_settings_camera_title</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_title</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>multimedia_settings_speaker_title</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>meeting_waiting_room_title</source>
        <translation>Join :</translation>
    </message>
    <message>
        <source>meeting_waiting_room_join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_title</source>
        <translation>Connection to meeting</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_subtitle</source>
        <translation>You will be joining the meeting in a few moments...</translation>
    </message>
</context>
<context>
    <name>CallsWindow</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>conference_error_empty_uri</source>
        <translation>Meeting could not start due to URI error.</translation>
    </message>
    <message>
        <source>call_transfer_in_progress_toast</source>
        <translation>Transfer in progress, please wait</translation>
    </message>
    <message>
        <source>call_transfer_failed_toast</source>
        <translation>Transfer failed</translation>
    </message>
    <message>
        <source>call_close_window_dialog_title</source>
        <translation>End all current calls ?</translation>
    </message>
    <message>
        <source>call_close_window_dialog_message</source>
        <translation>The window is about to be closed. This will end all current calls.</translation>
    </message>
    <message>
        <source>call_can_be_trusted_toast</source>
        <translation>Device trusted</translation>
    </message>
</context>
<context>
    <name>CallsWindowCallListPage</name>
    <message>
        <source>Merger tous les appels</source>
        <translation>Merge all calls</translation>
    </message>
    <message>
        <source>call_list_options_accessible_name</source>
        <translation>Call list options</translation>
    </message>
</context>
<context>
    <name>CallsWindowControlBar</name>
    <message>
        <source>call_action_accept_call</source>
        <translation>Accept the call</translation>
    </message>
    <message>
        <source>call_action_end_call</source>
        <translation>End call</translation>
    </message>
    <message>
        <source>call_action_resume_call</source>
        <translation>Resume call</translation>
    </message>
    <message>
        <source>call_action_pause_call</source>
        <translation>Pause call</translation>
    </message>
    <message>
        <source>call_action_transfer_call</source>
        <translation>Transfer call</translation>
    </message>
    <message>
        <source>call_action_start_new_call_hint</source>
        <translation>Start new call</translation>
    </message>
    <message>
        <source>call_display_call_list_hint</source>
        <translation>View call list</translation>
    </message>
    <message>
        <source>call_deactivate_video_hint</source>
        <translation>Turn off video</translation>
    </message>
    <message>
        <source>call_activate_video_hint</source>
        <translation>Enable video</translation>
    </message>
    <message>
        <source>call_activate_microphone</source>
        <translation>Activate microphone</translation>
    </message>
    <message>
        <source>call_deactivate_microphone</source>
        <translation>Mute microphone</translation>
    </message>
    <message>
        <source>call_share_screen_hint</source>
        <translation>Share screen…</translation>
    </message>
    <message>
        <source>call_open_chat_hint</source>
        <translation>Open conversation…</translation>
    </message>
    <message>
        <source>call_manage_participants_hint</source>
        <translation>Manage participants</translation>
    </message>
    <message>
        <source>call_more_options_hint</source>
        <translation>More options…</translation>
    </message>
    <message>
        <source>call_action_change_conference_layout</source>
        <translation>Change layout</translation>
    </message>
    <message>
        <source>call_action_full_screen</source>
        <translation>Full screen mode</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <translation>Dialer</translation>
    </message>
    <message>
        <source>call_action_stop_recording</source>
        <translation>End recording</translation>
    </message>
    <message>
        <source>call_action_record</source>
        <translation>Record call</translation>
    </message>
    <message>
        <source>call_activate_speaker_hint</source>
        <translation>Activate speaker</translation>
    </message>
    <message>
        <source>call_deactivate_speaker_hint</source>
        <translation>Mute speaker</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>CallsWindowHeader</name>
    <message>
        <source>call_dir</source>
        <translation>%1 call</translation>
    </message>
    <message>
        <source>call_ended</source>
        <translation>Call ended</translation>
    </message>
    <message>
        <source>conference_paused</source>
        <translation>Meeting paused</translation>
    </message>
    <message>
        <source>call_paused_by_remote</source>
        <translation>Call paused by remote</translation>
    </message>
    <message>
        <source>call_paused</source>
        <translation>Call paused</translation>
    </message>
    <message>
        <source>conference_end_to_end_encrypted</source>
        <translation>End to end encrypted meeting</translation>
    </message>
    <message>
        <source>conference_srtp_point_to_point_encrypted</source>
        <translation>Point to point encrypted meeting</translation>
    </message>
    <message>
        <source>call_srtp_point_to_point_encrypted</source>
        <translation>Point-to-point encrypted call</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_required</source>
        <translation>Validation required</translation>
    </message>
    <message>
        <source>call_zrtp_end_to_end_encrypted</source>
        <translation>End-to-end encrypted call</translation>
    </message>
    <message>
        <source>call_not_encrypted</source>
        <translation>Unencrypted call</translation>
    </message>
    <message>
        <source>call_waiting_for_encryption_info</source>
        <translation>Waiting for encryption</translation>
    </message>
    <message>
        <source>open_statistic_panel_accessible_name</source>
        <translation>Open statistic panel</translation>
    </message>
    <message>
        <source>conference_user_is_sharing_screen</source>
        <translation>You are sharing your screen</translation>
    </message>
    <message>
        <source>conference_user_is_recording</source>
        <translation>You are recording the meeting</translation>
    </message>
    <message>
        <source>call_user_is_recording</source>
        <translation>You are recording the call</translation>
    </message>
    <message>
        <source>conference_remote_is_recording</source>
        <translation>Someone is recording the meeting</translation>
    </message>
    <message>
        <source>call_remote_recording</source>
        <translation>%1 records the call</translation>
    </message>
    <message>
        <source>call_stop_screen_sharing</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>call_stop_recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>stop_screen_sharing_accessible_name</source>
        <translation>Stop screen sharing</translation>
    </message>
    <message>
        <source>stop_recording_accessible_name</source>
        <translation>Stop recording</translation>
    </message>
</context>
<context>
    <name>CallsWindowSidePanel</name>
    <message>
        <source>add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>call_transfer_current_call_title</source>
        <translation>Transfer %1 to…</translation>
    </message>
    <message>
        <source>call_action_start_new_call</source>
        <translation>New call</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <translation>Dialer</translation>
    </message>
    <message>
        <source>call_action_go_to_calls_list</source>
        <translation>Call list</translation>
    </message>
    <message>
        <source>call_action_change_layout</source>
        <translation>Change layout</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>conference_action_screen_sharing</source>
        <translation>Share your screen</translation>
    </message>
    <message>
        <source>call_encryption_title</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>call_stats_title</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>CallsWindowTransferPage</name>
    <message>
        <source>call_transfer_confirm_dialog_tittle</source>
        <translation>Confirm transfer</translation>
    </message>
    <message>
        <source>call_transfer_confirm_dialog_message</source>
        <translation>You are going to transfer %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CallsWindowParticipantsPage</name>
    <message>
        <source>conference_participants_list_title</source>
        <translation>Participants (%1)</translation>
    </message>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <translation>
            <numerusform>%1 selected participant</numerusform>
            <numerusform>%1 selected participants</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <translation>Add participants</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <translation>Share meeting link</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <translation>Meeting link has been copied to the clipboard</translation>
    </message>
    <message>
        <source>conference_share_link_menu_accessible_name</source>
        <translation>meeting link</translation>
    </message>
</context>
<context>
    <name>ChatMessageInvitationBubble</name>
    <message>
        <source>ics_bubble_meeting_modified</source>
        <translation>Meeting has been updated</translation>
    </message>
    <message>
        <source>ics_bubble_meeting_cancelled</source>
        <translation>Meeting has been cancelled</translation>
    </message>
    <message>
        <source></source>
        <translation>from %1 to %2 (UTC%3)</translation>
    </message>
    <message>
        <source>ics_bubble_description_title</source>
        <translation>Description</translation>
    </message>
    <message numerus="yes">
        <source>ics_bubble_participants</source>
        <translation>
            <numerusform>%1 participant</numerusform>
            <numerusform>%1 participants</numerusform>
        </translation>
    </message>
    <message>
        <source>ics_bubble_join</source>
        <translation>Join</translation>
    </message>
</context>
<context>
    <name>CallLayout</name>
    <message>
        <source>meeting_event_conference_destroyed</source>
        <translation>The meeting has ended</translation>
    </message>
    <message>
        <source>call_ended_by_user</source>
        <translation>You have ended the call</translation>
    </message>
    <message>
        <source>call_ended_by_remote</source>
        <translation>Your caller has ended the call</translation>
    </message>
    <message>
        <source>conference_call_empty</source>
        <translation>Waiting for other participants…</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <translation>Share link</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <translation>The meeting link has been copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>ContactListItem</name>
    <message>
        <source>Partager</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>call_with_contact_name_accessible_button</source>
        <translation>Call %1</translation>
    </message>
    <message>
        <source>video_call_with_contact_name_accessible_button</source>
        <translation>Video call %1</translation>
    </message>
    <message>
        <source>message_with_contact_name_accessible_button</source>
        <translation>Message %1</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ContactListView</name>
    <message>
        <source>shrink_accessible_name</source>
        <translation>Shrink %1</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>Expand %1</translation>
    </message>
</context>
<context>
    <name>AllContactListView</name>
    <message>
        <source>car_favorites_contacts_title</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>generic_address_picker_contacts_list_title</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>generic_address_picker_suggestions_list_title</source>
        <translation>Suggestions</translation>
    </message>
</context>
<context>
    <name>ContactSharing</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_error</source>
        <translation>VCard creation failed</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_title</source>
        <translation>VCard created</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_success</source>
        <translation>VCard has been saved in %1</translation>
    </message>
    <message>
        <source>contact_sharing_email_title</source>
        <translation>Share contact</translation>
    </message>
</context>
<context>
    <name>ContactActionsSection</name>
    <message>
        <source>contact_details_actions_title</source>
        <translation>Other actions</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>contact_details_share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Delete contact</translation>
    </message>
</context>
<context>
    <name>ContactDetail</name>
    <message>
        <source>contact_call_action</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>contact_message_action</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>contact_details_numbers_and_addresses_title</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>call_adress_accessible_name</source>
        <translation>Call address %1</translation>
    </message>
    <message>
        <source>contact_details_company_name</source>
        <translation>Company :</translation>
    </message>
    <message>
        <source>contact_details_job_title</source>
        <translation>Job :</translation>
    </message>
    <message>
        <source>contact_details_medias_and_documents_title</source>
        <translation>Medias &amp; documents</translation>
    </message>
    <message>
        <source>contact_details_medias_subtitle</source>
        <translation>Show shared media</translation>
    </message>
    <message>
        <source>contact_details_documents_subtitle</source>
        <translation>Show shared documents</translation>
    </message>
</context>
<context>
    <name>ContactDetailLayout</name>
    <message>
        <source>more_info_accessible_name</source>
        <translation>More info %1</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>Shrink %1</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>Expand %1</translation>
    </message>
</context>
<context>
    <name>ContactTrustSection</name>
    <message>
        <source>contact_details_trust_title</source>
        <translation>Trust</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_title</source>
        <translation>Trust Level - Verified Devices</translation>
    </message>
    <message>
        <source>contact_details_no_device_found</source>
        <translation>No device</translation>
    </message>
    <message>
        <source>contact_device_without_name</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>contact_make_call_check_device_trust</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>verify_device_accessible_name</source>
        <translation>Verify %1 device</translation>
    </message>
</context>
<context>
    <name>TrustInfoDialog</name>
    <message>
        <source>contact_dialog_devices_trust_help_title</source>
        <translation>Trust level</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_help_message</source>
        <translation>Verify your contact's devices to confirm that your communications will be secure and uncompromised. When all are verified, you will reach the maximum trust level.</translation>
    </message>
    <message>
        <source>dialog_ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>VerifyDevicePopup</name>
    <message>
        <source>contact_dialog_devices_trust_popup_title</source>
        <translation>Increase trust level</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_popup_message</source>
        <translation>To increase trust level you must call your contact's devices and validate a code.
You are about to call "%1" do you want to continue?</translation>
    </message>
    <message>
        <source>popup_do_not_show_again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>dialog_call</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>ContactEdition</name>
    <message>
        <source>contact_editor_title</source>
        <translation>Edit contact</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>Close %1</translation>
    </message>
    <message>
        <source>contact_editor_add_image_label</source>
        <translation>Add an image</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>edit_contact_image_accessible_name</source>
        <translation>Edit contact image</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>delete_contact_image_accessible_name</source>
        <translation>Delete contact image</translation>
    </message>
    <message>
        <source>contact_editor_first_name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>contact_editor_last_name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>contact_editor_company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>contact_editor_job_title</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>sip_address</source>
        <translation>SIP address</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>new_sip_address_accessible_name</source>
        <translation>New SIP address</translation>
    </message>
    <message>
        <source>new_phone_number_accessible_name</source>
        <translation>New phone number</translation>
    </message>
    <message>
        <source>sip_address_number_accessible_name</source>
        <translation>SIP address number %1</translation>
    </message>
    <message>
        <source>phone_number_number_accessible_name</source>
        <translation>Phone number number %1</translation>
    </message>
    <message>
        <source>remove_sip_address_accessible_name</source>
        <translation>Remove SIP address %1</translation>
    </message>
    <message>
        <source>remove_phone_number_accessible_name</source>
        <translation>Remove phone number %1</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_first_name_or_company_not_filled</source>
        <translation>Please enter a first name or a company name</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_address_or_number_not_filled</source>
        <translation>Please enter a SIP address or phone number</translation>
    </message>
    <message>
        <source>contact_editor_dialog_cancel_change_message</source>
        <translation>Changes will be discarded. Do you wish to continue?</translation>
    </message>
</context>
<context>
    <name>ContactSharedFiles</name>
    <message>
        <source>contact_shared_medias_title</source>
        <translation>Shared medias</translation>
    </message>
    <message>
        <source>contact_shared_documents_title</source>
        <translation>Shared documents</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>Close %1</translation>
    </message>
</context>
<context>
    <name>ChatAudioContent</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>SettingsMenuItem</name>
    <message>
        <source>setting_tab_accessible_name</source>
        <translation>%1 settings</translation>
    </message>
</context>
<context>
    <name>AbstractSettingsMenu</name>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <translation>Back to previous menu</translation>
    </message>
    <message>
        <source>settings_page_selection_accessible_name</source>
        <translation>Settings page selection</translation>
    </message>
</context>
<context>
    <name>AbstractSettingsLayout</name>
    <message>
        <source>return_accessible_name</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>save_settings_accessible_name</source>
        <translation>Save %1 settings</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>settings_title</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Calls &amp; audio</source>
        <translation>Calls &amp; audio</translation>
    </message>
    <message>
        <source>Microphone, speakers and call preferences</source>
        <translation>Microphone, speakers and call preferences</translation>
    </message>
    <message>
        <source>settings_call_forward</source>
        <translation>Call forward</translation>
    </message>
    <message>
        <source>Route incoming calls to another number</source>
        <translation>Route incoming calls to another number</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Messages and conversation preferences</source>
        <translation>Messages and conversation preferences</translation>
    </message>
    <message>
        <source>settings_contacts_title</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Address books and contact directories</source>
        <translation>Address books and contact directories</translation>
    </message>
    <message>
        <source>settings_meetings_title</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>Video meeting preferences</source>
        <translation>Video meeting preferences</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Light, dark or the system theme</source>
        <translation>Light, dark or the system theme</translation>
    </message>
    <message>
        <source>settings_network_title</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Connection and network options</source>
        <translation>Connection and network options</translation>
    </message>
    <message>
        <source>settings_advanced_title</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>Extra options for administrators</source>
        <translation>Extra options for administrators</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>drawer_menu_manage_account</source>
        <translation>My account</translation>
    </message>
    <message>
        <source>settings_general_title</source>
        <translation>General</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <translation>Account settings</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_title</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_message</source>
        <translation>You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_do_not_save</source>
        <translation>Do not save</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>MeetingsSettingsLayout</name>
    <message>
        <source>settings_meetings_display_title</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_title</source>
        <translation>Default display mode</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_subtitle</source>
        <translation>How participants are displayed in meetings</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_title</source>
        <translation>Show past meetings</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_subtitle</source>
        <translation>Display past meetings in the meeting list</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsLayout</name>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Choose a comfortable theme. Changes apply immediately.</source>
        <translation>Choose a comfortable theme. Changes apply immediately.</translation>
    </message>
    <message>
        <source>Use system theme</source>
        <translation>Use system theme</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsLayout</name>
    <message>
        <source>settings_network_title</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>settings_network_allow_ipv6</source>
        <translation>Enable IPv6</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_title</source>
        <translation>LDAP servers</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <translation>Add your LDAP servers to be able to search in the magic search bar.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_title</source>
        <translation>CardDAV address book</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <translation>Add a CardDAV address book to sync your Orvia contacts with a third-party address book.</translation>
    </message>
    <message>
        <source>settings_contacts_add_ldap_server_title</source>
        <translation>Add a LDAP server</translation>
    </message>
    <message>
        <source>settings_contacts_edit_ldap_server_title</source>
        <translation>Edit a LDAP server</translation>
    </message>
    <message>
        <source>edit_ldap_server_accessible_name</source>
        <translation>Edit the LDAP server %1</translation>
    </message>
    <message>
        <source>use_ldap_server_accessible_name</source>
        <translation>Use the LDAP server %1</translation>
    </message>
    <message>
        <source>settings_contacts_add_carddav_server_title</source>
        <translation>Add a CardDAV address book</translation>
    </message>
    <message>
        <source>settings_contacts_edit_carddav_server_title</source>
        <translation>Edit a CardDAV address book</translation>
    </message>
    <message>
        <source>edit_cardav_server_accessible_name</source>
        <translation>Edit the CardDAV address book %1</translation>
    </message>
    <message>
        <source>use_cardav_server_accessible_name</source>
        <translation>Use the CardDAV address book %1</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsProviderLayout</name>
    <message>
        <source>information_popup_success_title</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <translation>Changes have been saved</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>LdapSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_title</source>
        <translation>LDAP servers</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <translation>Add your LDAP servers to be able to search in the magic search bar.</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_success_toast</source>
        <translation>LDAP server has been saved</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_error_toast</source>
        <translation>An error occurred, the LDAP configuration was not saved!</translation>
    </message>
    <message>
        <source>delete_ldap_server_accessible_name</source>
        <translation>Delete LDAP server</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_delete_confirmation_message</source>
        <translation>Delete LDAP server ?</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_server_url_title</source>
        <translation>Server URL (can not be empty)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_bind_dn_title</source>
        <translation>Bind DN</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_password_title</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_use_tls_title</source>
        <translation>Use TLS</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_base_title</source>
        <translation>Research base (can not be empty)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_filter_title</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_max_results_title</source>
        <translation>Max results</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_delay_title</source>
        <translation>Delay between two queries (in milliseconds)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_timeout_title</source>
        <translation>Timeout (in seconds)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_min_characters_title</source>
        <translation>Minimum number of characters for the query</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_name_attributes_title</source>
        <translation>Name attributes</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_attributes_title</source>
        <translation>SIP attributes</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_domain_title</source>
        <translation>SIP domain</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_debug_title</source>
        <translation>Debug</translation>
    </message>
</context>
<context>
    <name>CarddavSettingsLayout</name>
    <message>
        <source>settings_contacts_carddav_title</source>
        <translation>CardDAV address book</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <translation>Add a CardDAV address book to sync your Orvia contacts with a third-party address book.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_invalid_error</source>
        <translation>Check that all information has been entered.</translation>
    </message>
    <message>
        <source>information_popup_synchronization_success_title</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_synchronization_success_message</source>
        <translation>The CardDAV address book is synchronized.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_message</source>
        <translation>Synchronization error : %1</translation>
    </message>
    <message>
        <source>settings_contacts_delete_carddav_server_title</source>
        <translation>Delete CardDAV address book?</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_server_url_title</source>
        <translation>Server URL</translation>
    </message>
    <message>
        <source>username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_realm_title</source>
        <translation>Authentication realm</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_use_as_default_title</source>
        <translation>Store newly created contacts here</translation>
    </message>
</context>
<context>
    <name>CallHistoryListView</name>
    <message>
        <source>call_history_entry_accessible_name</source>
        <translation>%1 - %2 - %3 - right arrow for call-back button</translation>
    </message>
    <message>
        <source>call_name_accessible_button</source>
        <translation>Call %1</translation>
    </message>
</context>
<context>
    <name>CallHistoryStatusLook</name>
    <message>
        <source>notification_missed_call_title</source>
        <translation>Missed call</translation>
    </message>
    <message>
        <source>call_outgoing</source>
        <translation>Outgoing call</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <translation>Incoming call</translation>
    </message>
</context>
<context>
    <name>CallHistoryLayout</name>
    <message>
        <source>meeting_info_join_title</source>
        <translation>Join meeting</translation>
    </message>
    <message>
        <source>contact_conversation_action</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>contact_call_action</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>contact_message_action</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <translation>Video call</translation>
    </message>
</context>
<context>
    <name>CreationFormLayout</name>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Find contact</translation>
    </message>
</context>
<context>
    <name>NewChatForm</name>
    <message>
        <source>chat_start_group_chat_title</source>
        <translation>New group</translation>
    </message>
</context>
<context>
    <name>GroupCreationFormLayout</name>
    <message>
        <source>return_accessible_name</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>group_start_dialog_subject_hint</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>required</source>
        <translation>Required</translation>
    </message>
</context>
<context>
    <name>NewCallForm</name>
    <message>
        <source>Enter a valid extension, number or SIP address.</source>
        <translation>Enter a valid extension, number or SIP address.</translation>
    </message>
    <message>
        <source>call_start_group_call_title</source>
        <translation>Group call</translation>
    </message>
    <message>
        <source>call_transfer_active_calls_label</source>
        <translation>Ongoing call</translation>
    </message>
    <message>
        <source>Call an extension or outside number</source>
        <translation>Call an extension or outside number</translation>
    </message>
    <message>
        <source>Extension, number or SIP address</source>
        <translation>Extension, number or SIP address</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
</context>
<context>
    <name>CallPage</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Enter a valid extension, number or SIP address.</source>
        <translation>Enter a valid extension, number or SIP address.</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_title</source>
        <translation>Delete call history ?</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_message</source>
        <translation>Call history will be permanently deleted.</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_title</source>
        <translation>Delete call history ?</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_message</source>
        <translation>Call history with this user will be permanently deleted.</translation>
    </message>
    <message>
        <source>call_history_call_list_title</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>call_history_list_options_accessible_name</source>
        <translation>Call history options</translation>
    </message>
    <message>
        <source>menu_delete_history</source>
        <translation>Delete history</translation>
    </message>
    <message>
        <source>create_new_call_accessible_name</source>
        <translation>Create new call</translation>
    </message>
    <message>
        <source>call_search_in_history</source>
        <translation>Find call</translation>
    </message>
    <message>
        <source>call_forward_to_address_info</source>
        <translation>Forward calls to: </translation>
    </message>
    <message>
        <source>call_forward_to_address_info_voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>No result found…</translation>
    </message>
    <message>
        <source>history_list_empty_history</source>
        <translation>No call in history</translation>
    </message>
    <message>
        <source>call_history_options_accessible_name</source>
        <translation>Call history options</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <translation>Show contact</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <translation>Add to contacts</translation>
    </message>
    <message>
        <source>menu_copy_sip_address</source>
        <translation>Copy SIP address</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_toast</source>
        <translation>SIP address copied</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_message</source>
        <translation>The address has been copied to the clipboard</translation>
    </message>
    <message>
        <source>sip_address_copy_to_clipboard_error</source>
        <translation>Error copying address</translation>
    </message>
</context>
<context>
    <name>ChatMessagesListView</name>
    <message>
        <source>popup_info_find_message_title</source>
        <translation>Find message</translation>
    </message>
    <message>
        <source>info_popup_last_result_message</source>
        <translation>Last result reached</translation>
    </message>
    <message>
        <source>info_popup_first_result_message</source>
        <translation>First result reached</translation>
    </message>
    <message>
        <source>info_popup_no_result_message</source>
        <translation>No result found</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_chat_message_title</source>
        <translation>Delete this message?</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_locally_label</source>
        <translation>For me</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_for_everyone_label</source>
        <translation>For everyone</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>chat_message_is_writing_info</source>
        <translation>%1 is writing…</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_title</source>
        <translation>End to end encrypted chat</translation>
    </message>
    <message>
        <source>unencrypted_conversation_warning</source>
        <translation>This conversation is not encrypted !</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_message</source>
        <translation>Messages in this conversation are e2e encrypted.
Only your correspondent can decrypt them.</translation>
    </message>
    <message>
        <source>chat_message_list_not_encrypted_header_message</source>
        <translation>Messages are not end to end encrypted, 
 may sure you don't share any sensitive information !</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>The message has been deleted</translation>
    </message>
    <message>
        <source>chat_view_scroll_to_newest_accessible_name</source>
        <translation>Go to new messages</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <source>chat_message_forwarded</source>
        <translation>Forwarded</translation>
    </message>
    <message>
        <source>chat_message_remote_replied_to</source>
        <translation>%1 replied to %2</translation>
    </message>
    <message>
        <source>chat_message_remote_replied</source>
        <translation>%1 replied to</translation>
    </message>
    <message>
        <source>chat_message_user_replied_to</source>
        <translation>You replied to %1</translation>
    </message>
    <message>
        <source>chat_message_user_replied</source>
        <translation>You replied</translation>
    </message>
    <message>
        <source>conversation_message_edited_label</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>chat_message_own_accessible_name</source>
        <translation>Your message</translation>
    </message>
    <message>
        <source>chat_message_accessible_name</source>
        <translation>Message from %1</translation>
    </message>
    <message>
        <source>chat_message_reactions_accessible_name</source>
        <translation>Reactions: %1</translation>
    </message>
    <message>
        <source>chat_message_show_replied_accessible_name</source>
        <translation>Show the message replied to</translation>
    </message>
</context>
<context>
    <name>CallSettingsLayout</name>
    <message>
        <source>settings_call_devices_title</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>settings_call_devices_subtitle</source>
        <translation>You can change the audio output devices, microphone, and camera.</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_title</source>
        <translation>Echo canceller</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_subtitle</source>
        <translation>Prevents echo from being heard by your correspondent</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_title</source>
        <translation>Noise suppression</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_subtitle</source>
        <translation>Cleans up unwanted background noise</translation>
    </message>
    <message>
        <source>settings_calls_auto_record_title</source>
        <translation>Enable automatic call recording</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_title</source>
        <translation>Automatically answer incoming calls</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_subtitle</source>
        <translation>Incoming calls will be answered automatically</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_title</source>
        <translation>Keep the call view in background</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_subtitle</source>
        <translation>The call window will not be brought to the foreground</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_title</source>
        <translation>Tones</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_subtitle</source>
        <translation>Enable tones</translation>
    </message>
    <message>
        <source>settings_calls_enable_video_title</source>
        <translation>Enable video</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title</source>
        <translation>Command Line to run upon incoming call</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title_place_holder</source>
        <translation>command "https://example.org/call?phone=$1&amp;name=$2"</translation>
    </message>
    <message>
        <source>settings_calls_change_ringtone_title</source>
        <translation>Change ringtone</translation>
    </message>
    <message>
        <source>settings_calls_current_ringtone_filename</source>
        <translation>Current ringtone :</translation>
    </message>
    <message>
        <source>choose_ringtone_file_accessible_name</source>
        <translation>Choose ringtone file</translation>
    </message>
</context>
<context>
    <name>ChatSettingsLayout</name>
    <message>
        <source>settings_chat_attached_files_title</source>
        <translation>Attached files</translation>
    </message>
    <message>
        <source>settings_chat_notifications_title</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>File-sharing service (optional)</source>
        <translation>File-sharing service (optional)</translation>
    </message>
    <message>
        <source>Attachments and voice messages use this service. Leave it empty to disable uploads. Text chat and calls work without it.</source>
        <translation>Attachments and voice messages use this service. Leave it empty to disable uploads. Text chat and calls work without it.</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_title</source>
        <translation>Automatic download</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_subtitle</source>
        <translation>Automatically download transferred or received files in conversations</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_title</source>
        <translation>Files download folder</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_browse_button</source>
        <translation>Browse folders</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_title</source>
        <translation>Display content</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_subtitle</source>
        <translation>Display the content of the received message</translation>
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
        <translation>Remote provisioning</translation>
    </message>
    <message>
        <source>settings_security_title</source>
        <translation>Security / Encryption</translation>
    </message>
    <message>
        <source>settings_advanced_audio_codecs_title</source>
        <translation>Audio codecs</translation>
    </message>
    <message>
        <source>settings_advanced_video_codecs_title</source>
        <translation>Video codecs</translation>
    </message>
    <message>
        <source>settings_advanced_auto_start_title</source>
        <translation>Auto start %1</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <translation>Remote provisioning URL</translation>
    </message>
    <message>
        <source>settings_advanced_download_apply_remote_provisioning</source>
        <translation>Download and apply</translation>
    </message>
    <message>
        <source>download_apply_remote_provisioning_accessible_name</source>
        <translation>Download and apply remote provisioning</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_advanced_invalid_url_message</source>
        <translation>Invalid url format</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_title</source>
        <translation>Media encryption</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_mandatory_title</source>
        <translation>Mandatory media encryption</translation>
    </message>
    <message>
        <source>settings_advanced_create_endtoend_encrypted_meetings_title</source>
        <translation>Create end to end encrypted meetings and group calls</translation>
    </message>
    <message>
        <source>settings_advanced_hide_fps_title</source>
        <translation>Hide FPS</translation>
    </message>
</context>
<context>
    <name>DebugSettingsLayout</name>
    <message>
        <source>Local diagnostics</source>
        <translation>Local diagnostics</translation>
    </message>
    <message>
        <source>Keep diagnostic files on this device and share them with Orvia support when needed.</source>
        <translation>Keep diagnostic files on this device and share them with Orvia support when needed.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Open logs folder</source>
        <translation>Open logs folder</translation>
    </message>
    <message>
        <source>Contact Orvia</source>
        <translation>Contact Orvia</translation>
    </message>
    <message>
        <source>settings_debug_clean_logs_message</source>
        <translation>Debug traces will be deleted. Do you wish to continue?</translation>
    </message>
    <message>
        <source>settings_debug_enable_logs_title</source>
        <translation>Enable debug traces</translation>
    </message>
    <message>
        <source>settings_debug_enable_full_logs_title</source>
        <translation>Enable full logs</translation>
    </message>
    <message>
        <source>settings_debug_delete_logs_title</source>
        <translation>Delete debug traces</translation>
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
        <translation>Edit your account information.</translation>
    </message>
    <message>
        <source>manage_account_devices_title</source>
        <translation>Your devices</translation>
    </message>
    <message>
        <source>manage_account_devices_subtitle</source>
        <translation>The list of devices connected to your account. You can remove devices you no longer use.</translation>
    </message>
    <message>
        <source>manage_account_add_picture</source>
        <translation>Add an image</translation>
    </message>
    <message>
        <source>manage_account_edit_picture</source>
        <translation>Edit image</translation>
    </message>
    <message>
        <source>manage_account_remove_picture</source>
        <translation>Delete image</translation>
    </message>
    <message>
        <source>sip_address</source>
        <translation>SIP address</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_message</source>
        <translation>Your SIP address has been copied in the clipboard</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_error_message</source>
        <translation>Error copying your SIP address</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>sip_address_display_name_explaination</source>
        <translation>The name displayed to your contacts during exchanges.</translation>
    </message>
    <message>
        <source>manage_account_international_prefix</source>
        <translation>International code*</translation>
    </message>
    <message>
        <source>manage_account_delete</source>
        <translation>Delete my account</translation>
    </message>
    <message>
        <source>manage_account_delete_message</source>
        <translation>Your account will be removed from this Orvia client, but you will remain connected on your other clients</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_title</source>
        <translation>Log out of the account?</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_message</source>
        <translation>This removes the account from Orvia on this device. Contact your administrator to change or close your phone-service account.</translation>
    </message>
    <message>
        <source>no_device_message</source>
        <translation>No device fetched</translation>
    </message>
    <message>
        <source>manage_account_device_remove_confirm_dialog</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>account_settings_copy_address_accessible_name</source>
        <translation>Copy my SIP address</translation>
    </message>
</context>
<context>
    <name>AccountDeviceRow</name>
    <message>
        <source>manage_account_device_remove</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>manage_account_device_last_connection</source>
        <translation>Last login:</translation>
    </message>
    <message>
        <source>device_last_updated_time_no_info</source>
        <translation>No information</translation>
    </message>
</context>
<context>
    <name>ConferenceInfoCore</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_disconnected_account_message</source>
        <translation>Your account is disconnected</translation>
    </message>
</context>
<context>
    <name>AccountSettingsParametersLayout</name>
    <message>
        <source>settings_title</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <translation>Account settings</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>contact_editor_saved_changes_toast</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>account_settings_mwi_uri_title</source>
        <translation>Voicemail server URI</translation>
    </message>
    <message>
        <source>mwi_server_address_tooltip</source>
        <translation>Address of the MWI server that sends SIP notifications to display new voicemail indicators</translation>
    </message>
    <message>
        <source>account_settings_voicemail_uri_title</source>
        <translation>Voicemail URI</translation>
    </message>
    <message>
        <source>voicemail_address_tooltip</source>
        <translation>SIP address dialed when clicking the voicemail button</translation>
    </message>
    <message>
        <source>account_settings_registrar_uri_title</source>
        <translation>Registrar URI</translation>
    </message>
    <message>
        <source>account_settings_sip_proxy_url_title</source>
        <translation>Outbound SIP Proxy URI</translation>
    </message>
    <message>
        <source>login_proxy_server_url_tooltip</source>
        <translation>If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.</translation>
    </message>
    <message>
        <source>account_settings_stun_server_url_title</source>
        <translation>STUN server address</translation>
    </message>
    <message>
        <source>account_settings_enable_ice_title</source>
        <translation>Enable ICE</translation>
    </message>
    <message>
        <source>account_settings_avpf_title</source>
        <translation>AVPF</translation>
    </message>
    <message>
        <source>account_settings_bundle_mode_title</source>
        <translation>Bundle mode</translation>
    </message>
    <message>
        <source>account_settings_expire_title</source>
        <translation>Expiration (in seconds)</translation>
    </message>
    <message>
        <source>account_settings_conference_factory_uri_title</source>
        <translation>Conference factory URI</translation>
    </message>
    <message>
        <source>account_settings_audio_video_conference_factory_uri_title</source>
        <translation>Video conference factory uri</translation>
    </message>
    <message>
        <source>account_settings_vexa_server_url_title</source>
        <translation>Vexa server URL</translation>
    </message>
    <message>
        <source>account_settings_ccmp_server_url_title</source>
        <translation>CCMP server URL</translation>
    </message>
</context>
<context>
    <name>CallForwardSettingsLayout</name>
    <message>
        <source>settings_call_forward_activate_title</source>
        <translation>Forward calls</translation>
    </message>
    <message>
        <source>settings_call_forward_activate_subtitle</source>
        <translation>Forward calls to voicemail or a Number / SIP Address</translation>
    </message>
    <message>
        <source>settings_call_forward_destination_choose</source>
        <translation>Forward calls to:</translation>
    </message>
    <message>
        <source>settings_call_forward_to_voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>settings_call_forward_to_sipaddress</source>
        <translation>Number / SIP Address</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_title</source>
        <translation>Number / SIP Address:</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_placeholder</source>
        <translation>john.doe</translation>
    </message>
    <message>
        <source>settings_call_forward_address_cannot_be_empty</source>
        <translation>A number or SIP address is mandatory</translation>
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
        <translation>Add participants</translation>
    </message>
    <message>
        <source>meeting_participant_admin_accessible_name</source>
        <translation>%1 is an admin</translation>
    </message>
    <message>
        <source>meeting_participant_remove_accessible_name</source>
        <translation>Remove %1</translation>
    </message>
</context>
<context>
    <name>ChatListView</name>
    <message>
        <source>chat_message_is_writing_info</source>
        <translation>%1 is writing…</translation>
    </message>
    <message>
        <source>chat_message_draft_sending_text</source>
        <translation>Draft : %1</translation>
    </message>
    <message>
        <source>chat</source>
        <translation>%1 chat</translation>
    </message>
    <message>
        <source>chat_room_unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>chat_room_mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>chat_room_mark_as_read</source>
        <translation>Mark as read</translation>
    </message>
    <message>
        <source>chat_room_leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_title</source>
        <translation>Leave the conversation ?</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_message</source>
        <translation>You will not be able to send or receive messages in this conversation anymore. Do You want to continue ?</translation>
    </message>
    <message>
        <source>chat_room_delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_title</source>
        <translation>Delete the conversation ?</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_message</source>
        <translation>This conversation and all its messages will be deleted. Do You want to continue ?</translation>
    </message>
    <message>
        <source>focused_chat_accessible_label</source>
        <translation>%1 chat %2</translation>
    </message>
    <message>
        <source>unread_messages_accessible_label</source>
        <translation>: %1 unread messages</translation>
    </message>
</context>
<context>
    <name>ChatMessageActions</name>
    <message>
        <source>chat_message_send_again</source>
        <translation>Re-send</translation>
    </message>
    <message>
        <source>chat_message_reception_info</source>
        <translation>Reception info</translation>
    </message>
    <message>
        <source>menu_edit_chat_message</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>chat_message_reply</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>chat_message_copy_selection</source>
        <translation>Copy selection</translation>
    </message>
    <message>
        <source>chat_message_copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>chat_message_forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>chat_message_delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>chat_message_copied_to_clipboard_title</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>chat_message_copied_to_clipboard_toast</source>
        <translation>in clipboard</translation>
    </message>
    <message>
        <source>chat_message_options_accessible_name</source>
        <translation>message options</translation>
    </message>
    <message>
        <source>chat_message_reactions_popup_accessible_name</source>
        <translation>reactions</translation>
    </message>
    <message>
        <source>chat_message_emoji_picker_accessible_name</source>
        <translation>all emoji</translation>
    </message>
</context>
<context>
    <name>ChatDroppableTextArea</name>
    <message>
        <source>chat_view_send_area_placeholder_text</source>
        <translation>Say something…</translation>
    </message>
    <message>
        <source>chat_composer_attachments_need_file_sharing_tooltip</source>
        <translation>Configure a file-sharing service in Settings &gt; Chats to send attachments.</translation>
    </message>
    <message>
        <source>chat_composer_voice_needs_file_sharing_tooltip</source>
        <translation>Configure a file-sharing service in Settings &gt; Chats to send voice messages.</translation>
    </message>
    <message>
        <source>cannot_record_while_in_call_tooltip</source>
        <translation>Cannot record a message while a call is ongoing</translation>
    </message>
    <message>
        <source>chat_composer_emoji_popup_title</source>
        <translation>emoji</translation>
    </message>
    <message>
        <source>chat_composer_attach_accessible_name</source>
        <translation>Attach files</translation>
    </message>
    <message>
        <source>chat_composer_voice_message_accessible_name</source>
        <translation>Record a voice message</translation>
    </message>
    <message>
        <source>chat_composer_send_accessible_name</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>ConversationInfos</name>
    <message>
        <source>one_one_infos_call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>one_one_infos_unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>one_one_infos_mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>group_infos_meeting</source>
        <translation>Schedule a meeting</translation>
    </message>
    <message>
        <source>one_one_infos_open_contact</source>
        <translation>Show contact</translation>
    </message>
    <message>
        <source>one_one_infos_create_contact</source>
        <translation>Create contact</translation>
    </message>
    <message>
        <source>group_infos_participants</source>
        <translation>Participants (%1)</translation>
    </message>
    <message>
        <source>group_infos_media_docs</source>
        <translation>Medias &amp; documents</translation>
    </message>
    <message>
        <source>group_infos_shared_medias</source>
        <translation>Shared medias</translation>
    </message>
    <message>
        <source>group_infos_shared_docs</source>
        <translation>Shared documents</translation>
    </message>
    <message>
        <source>group_infos_other_actions</source>
        <translation>Other actions</translation>
    </message>
    <message>
        <source>group_infos_ephemerals</source>
        <translation>Ephemeral messages : </translation>
    </message>
    <message>
        <source>group_infos_enable_ephemerals</source>
        <translation>Enable ephemeral messages</translation>
    </message>
    <message>
        <source>group_infos_leave_room</source>
        <translation>Leave Chat Room</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_title</source>
        <translation>Leave Chat Room ?</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_message</source>
        <translation>All the messages will be removed from the chat room. Do you want to continue ?</translation>
    </message>
    <message>
        <source>group_infos_delete_history</source>
        <translation>Delete history</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_title</source>
        <translation>Delete history ?</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_message</source>
        <translation>All the messages will be removed from the chat room. Do you want to continue ?</translation>
    </message>
    <message>
        <source>one_one_infos_ephemerals</source>
        <translation>Ephemeral messages : </translation>
    </message>
    <message>
        <source>one_one_infos_enable_ephemerals</source>
        <translation>Enable ephemeral messages</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history</source>
        <translation>Delete history</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_title</source>
        <translation>Delete history ?</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_message</source>
        <translation>All the messages will be removed from the chat room. Do you want to continue ?</translation>
    </message>
    <message>
        <source>chat_room_address_accessible_name</source>
        <translation>Conversation address</translation>
    </message>
    <message>
        <source>chat_room_address_copy_accessible_name</source>
        <translation>Copy the conversation address</translation>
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
        <translation>Show contact</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <translation>Add to contacts</translation>
    </message>
    <message>
        <source>group_infos_remove_admin_rights</source>
        <translation>Remove admin rights</translation>
    </message>
    <message>
        <source>group_infos_give_admin_rights</source>
        <translation>Give admin rights</translation>
    </message>
    <message>
        <source>group_infos_copy_sip_address</source>
        <translation>Copy SIP Address</translation>
    </message>
    <message>
        <source>group_infos_remove_participant</source>
        <translation>Remove participant</translation>
    </message>
    <message>
        <source>group_infos_manage_participants_title</source>
        <translation>Manage participants</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_title</source>
        <translation>Remove participant ?</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_message</source>
        <translation>Participant will be removed from chat room.</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>Shrink %1</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>Expand %1</translation>
    </message>
    <message>
        <source>group_infos_participant_menu_accessible_name</source>
        <translation>options of %1</translation>
    </message>
</context>
<context>
    <name>ManageParticipants</name>
    <message>
        <source>group_infos_manage_participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>apply_button_text</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_manage_participant_error_message</source>
        <translation>Error while setting participants !</translation>
    </message>
    <message>
        <source>manage_participant_waiting_popup</source>
        <translation>Updating participants ...</translation>
    </message>
</context>
<context>
    <name>EphemeralSettings</name>
    <message>
        <source>one_minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>one_hour</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>one_day</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>one_week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>Custom: </translation>
    </message>
    <message>
        <source>title</source>
        <translation>Ephemeral messages</translation>
    </message>
    <message>
        <source>explanations</source>
        <translation>By enabling ephemeral messages in this chat, messages sent will be automatically deleted after the defined period.</translation>
    </message>
</context>
<context>
    <name>MessageReactionsInfos</name>
    <message>
        <source>message_details_reactions_title</source>
        <translation>Reactions</translation>
    </message>
    <message>
        <source>click_to_delete_reaction_info</source>
        <translation>Click to delete</translation>
    </message>
</context>
<context>
    <name>MessageImdnStatusInfos</name>
    <message>
        <source>message_details_status_title</source>
        <translation>Message status</translation>
    </message>
</context>
<context>
    <name>MessageSharedFilesInfos</name>
    <message>
        <source>no_shared_medias</source>
        <translation>No media</translation>
    </message>
    <message>
        <source>no_shared_documents</source>
        <translation>No document</translation>
    </message>
</context>
<context>
    <name>SelectedChatView</name>
    <message>
        <source>chat_view_group_call_toast_message</source>
        <translation>Start a group call ?</translation>
    </message>
    <message>
        <source>reply_to_label</source>
        <translation>Reply to %1</translation>
    </message>
    <message>
        <source>conversation_editing_message_title</source>
        <translation>Message beeing edited</translation>
    </message>
    <message>
        <source>shared_medias_title</source>
        <translation>Shared medias</translation>
    </message>
    <message>
        <source>shared_documents_title</source>
        <translation>Shared documents</translation>
    </message>
    <message>
        <source>forward_to_title</source>
        <translation>Forward to…</translation>
    </message>
    <message>
        <source>conversations_title</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>chat_view_search_accessible_name</source>
        <translation>Search in the conversation</translation>
    </message>
    <message>
        <source>chat_view_details_accessible_name</source>
        <translation>Conversation details</translation>
    </message>
    <message>
        <source>chat_view_search_previous_accessible_name</source>
        <translation>Previous result</translation>
    </message>
    <message>
        <source>chat_view_search_next_accessible_name</source>
        <translation>Next result</translation>
    </message>
    <message>
        <source>chat_view_search_close_accessible_name</source>
        <translation>Close the search</translation>
    </message>
</context>
<context>
    <name>ChangeLayoutForm</name>
    <message>
        <source>conference_layout_grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Active speaker</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Audio only</translation>
    </message>
</context>
<context>
    <name>ScreencastSettings</name>
    <message>
        <source>screencast_settings_screen</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>screencast_settings_choose_window_text</source>
        <translation>Please choose the screen or window you would like to share with other participants.</translation>
    </message>
    <message>
        <source>screencast_settings_all_screen_label</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>screencast_settings_one_window_label</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>share</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>Sticker</name>
    <message>
        <source>conference_participant_joining_text</source>
        <translation>joining…</translation>
    </message>
    <message>
        <source>conference_participant_paused_text</source>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_chatroom_creation_failed</source>
        <translation>Chat room creation failed !</translation>
    </message>
    <message>
        <source>loading_popup_chatroom_creation_pending_message</source>
        <translation>Chat room is being created...</translation>
    </message>
    <message>
        <source>chat_option_acccessibility_label</source>
        <translation>Chat option</translation>
    </message>
    <message>
        <source>menu_mark_all_as_read</source>
        <translation>Mark all as read</translation>
    </message>
    <message>
        <source>new_chat_acccessibility_label</source>
        <translation>New chat</translation>
    </message>
    <message>
        <source>chat_search_in_history</source>
        <translation>Search for a chat</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>No result…</translation>
    </message>
    <message>
        <source>chat_list_empty_history</source>
        <translation>No conversation in history</translation>
    </message>
    <message>
        <source>chat_action_start_new_chat</source>
        <translation>New conversation</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_chat_creation_failed_message</source>
        <translation>Creation failed</translation>
    </message>
    <message>
        <source>chat_start_group_chat_title</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>chat_action_start_group_chat</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>group_chat_error_must_have_name</source>
        <translation>A name must be set for the group</translation>
    </message>
    <message>
        <source>group_chat_error_no_participant</source>
        <translation>Please select at least one participant</translation>
    </message>
    <message>
        <source>group_call_error_not_connected</source>
        <translation>You are not connected</translation>
    </message>
    <message>
        <source>chat_creation_in_progress</source>
        <translation>Chat creation pending…</translation>
    </message>
    <message>
        <source>back_action</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>NotificationReceivedMessage</name>
    <message>
        <source>notification_close_accessible_name</source>
        <translation>Close notification</translation>
    </message>
</context>
<context>
    <name>SelectedChatDetailsPanel</name>
    <message>
        <source>chat_view_details_close_accessible_name</source>
        <translation>Close conversation details</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>Shrink %1</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>Expand %1</translation>
    </message>
</context>
<context>
    <name>SelectedChatSendingBar</name>
    <message>
        <source>chat_view_reply_cancel_accessible_name</source>
        <translation>Cancel the reply</translation>
    </message>
    <message>
        <source>chat_view_edit_cancel_accessible_name</source>
        <translation>Cancel the edit</translation>
    </message>
    <message>
        <source>chat_view_files_remove_accessible_name</source>
        <translation>Remove the files</translation>
    </message>
    <message>
        <source>chat_view_file_remove_accessible_name</source>
        <translation>Remove %1</translation>
    </message>
</context>
<context>
    <name>ContactStatusPopup</name>
    <message>
        <source>account_status_accessible_name</source>
        <translation>status: %1</translation>
    </message>
</context>
<context>
    <name>MessageInfosLayout</name>
    <message>
        <source>back_action</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
