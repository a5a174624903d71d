-- @database VANTORIS_DOC

-- The fiscal-pendency console (form 147): its procedure, the pendency step 7804 that searches
-- and prints, the fiscal-management step 7801 that stops at the report choice, and reports 45 to 48.
INSERT IGNORE INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES (147, 'VIZOR_FRMRELATORIOS', 15, 'E');

INSERT IGNORE INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
 (14701, 'RELATORIOS VIZOR - PENDENCIA FISCAL', 147, 15, 'E');

INSERT IGNORE INTO vantoris_doc_pke_processo (PKE, SEL, PROCESSO, PRC, SIT_REG) VALUES
 (7804, 'VZ-PENDENCIA FISCAL DE SERVIÇO', 'VIZOR - PENDENCIA FISCAL DE SERVIÇO', 14701, 'E'),
 (7801, 'VZ-GERENCIA FISCAL', 'VIZOR - GERENCIA FISCAL', 14701, 'E');

INSERT IGNORE INTO vantoris_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES
 (45, '45-PENDENCIA DE REPARO', 'E'), (46, '46-PENDENCIA FISCAL', 'E'), (47, '47-PENDENCIA FISCAL DE SAIDA', 'E'),
 (48, '48-PENDENCIA FISCAL GERAL', 'E');

INSERT INTO vantoris_doc_relatorio_pke (PKE, cREL, SIT_REG) VALUES
 (7804, 45, 'E'), (7804, 46, 'E'), (7804, 47, 'E'), (7804, 48, 'E'), (7801, 46, 'E');
